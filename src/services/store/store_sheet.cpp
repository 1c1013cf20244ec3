/*
 * Shows the texts of the pending purchase and returns the player's single answer to the sandbox
 * store. The buttons and the back key all end in Answer.
 */
#include "services/store/store_sheet.h"

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/text.h"
#include "services/service_overlay.h"
#include "services/store/sandbox_store.h"

void StoreSheet::Describe(Type<StoreSheet>& type) {
    type.Base<Component>()
        .Field("title", &StoreSheet::title)
        .Field("description", &StoreSheet::description)
        .Field("price", &StoreSheet::price)
        .Property("product", &StoreSheet::product)
        .Action("Buy", &StoreSheet::Buy)
        .Action("Cancel", &StoreSheet::Cancel);
}

void StoreSheet::Started() {
    // Kept as a copy, so Answer can compare it with what is pending by then.
    product_ = SandboxStore::pending();
    const Product* sold = SandboxStore::WithID(product_);
    if (!sold) return;
    if (Text* text = title.get()) text->SetText(sold->metadata.localizedTitle);
    if (Text* text = description.get()) text->SetText(sold->metadata.localizedDescription);
    if (Text* text = price.get()) text->SetText(sold->metadata.localizedPriceString);
}

void StoreSheet::Frame() {
    if (auto* overlay = gameObject().GetComponent<ServiceOverlay>(); overlay && overlay->BackPressed()) Cancel();
}

void StoreSheet::Buy() { Answer(true); }

void StoreSheet::Cancel() { Answer(false); }

void StoreSheet::Answer(bool buy) {
    // Only the first answer counts; a second press while the sheet is going away does nothing.
    if (answered_) return;
    answered_ = true;
    ServiceOverlay::DismissOrDestroy(gameObject());
    // If the store was reset or has moved on to another product, the answer is dropped, so it
    // cannot settle a purchase this sheet did not show.
    if (SandboxStore::pending() != product_) return;
    if (buy)
        SandboxStore::Buy();
    else
        SandboxStore::Cancel();
}
