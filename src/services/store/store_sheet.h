#pragma once
// The sandbox store's sheet for the purchase under way: the product's title, description and price, a line that says
// no money is taken, and buy and cancel buttons. The back key cancels. It answers once and goes.

#include <string>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Text;

class StoreSheet : public Component {
public:
    static void Describe(Type<StoreSheet>& type);

    Ref<Text> title;
    Ref<Text> description;
    Ref<Text> price;

    void Buy();
    void Cancel();

    /// The product that the sheet sells.
    const std::string& product() const { return product_; }

    void Started() override;
    void Frame() override;

private:
    void Answer(bool buy);

    std::string product_;
    bool answered_ = false;
};
