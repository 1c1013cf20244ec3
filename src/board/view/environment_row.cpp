/*
 * Places scenery pieces and shows or hides the ground tiles they carry. EnvironmentRow::Initialize
 * settles parent, turn, mirroring and position, then swaps the ground rows of a turned piece, so
 * that callers can use groundRow1 and groundRow2 without knowing about the turn.
 * CastleEnvironmentRow runs that same step first and then puts its effects right.
 */
#include "board/view/environment_row.h"

#include "platform/core/random.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"

void GroundRow::Describe(Type<GroundRow>& type) { type.Base<Component>().Field("cells", &GroundRow::cells); }

// An index outside the list is ignored, as is an empty reference, so a row may hold fewer tiles
// than the board has columns.
void GroundRow::TurnOff(int x) {
    if (x < 0 || x >= static_cast<int>(cells.size())) return;
    if (GameObject* tile = cells[static_cast<size_t>(x)].get()) tile->SetActive(false);
}

void GroundRow::Reset() {
    for (const Ref<GameObject>& cell : cells)
        if (GameObject* tile = cell.get()) tile->SetActive(true);
}

void EnvironmentRow::Describe(Type<EnvironmentRow>& type) {
    type.Base<Component>()
        .Field("groundRow1", &EnvironmentRow::groundRow1)
        .Field("groundRow2", &EnvironmentRow::groundRow2)
        .Field("flippable", &EnvironmentRow::flippable)
        .Field("mirrorable", &EnvironmentRow::mirrorable);
}

void EnvironmentRow::Initialize(const Vec3& position, Transform* parent) {
    // The draw is made whether or not the piece may turn, so that the random sequence does not depend on it.
    const bool turned = Random::Value() > 0.5f && flippable;
    transform().SetParent(parent, false);
    transform().SetRotation(turned ? Math::Euler(Vec3(0, 180, 0)) : Quat(1, 0, 0, 0));
    // This second draw is made only for a piece that has such a part.
    if (GameObject* part = mirrorable.get())
        part->transform().SetLocalScale(Random::Value() > 0.5f ? Vec3(-1, 1, 1) : Vec3(1, 1, 1));
    // Set after parenting, since a new parent could shift a world position written earlier.
    transform().SetPosition(position);
    if (!turned) return;
    GroundRow* first = groundRow1.get();
    GroundRow* second = groundRow2.get();
    if (!first || !second) return;
    // Kept aside because the next line overwrites it.
    const Vec3 firstAt = first->transform().position();
    first->transform().SetPosition(second->transform().position());
    second->transform().SetPosition(firstAt);
    // The half turn also reversed the columns; an unrotated row has column 0 back on its own side.
    first->transform().SetRotation(Quat(1, 0, 0, 0));
    second->transform().SetRotation(Quat(1, 0, 0, 0));
}

void EnvironmentRow::ResetGround() {
    if (GroundRow* row = groundRow1.get()) row->Reset();
    if (GroundRow* row = groundRow2.get()) row->Reset();
}

void CastleEnvironmentRow::Describe(Type<CastleEnvironmentRow>& type) { type.Base<EnvironmentRow>(); }

void CastleEnvironmentRow::Initialize(const Vec3& position, Transform* parent) {
    EnvironmentRow::Initialize(position, parent);
    GameObject* part = mirrorable.get();
    // Only a mirrored part needs this; the base call wrote exactly -1 or 1, so the comparison can
    // be exact.
    if (!part || part->transform().localScale().x != -1) return;
    // Gathered in full before any is moved, as moving one changes the tree being searched.
    std::vector<ParticleSystem*> effects;
    part->GetComponentsInChildren<ParticleSystem>(effects, true);
    for (ParticleSystem* effect : effects) {
        // Under the piece itself an effect no longer inherits the part's scale of -1.
        effect->transform().SetParent(&transform(), true);
        effect->transform().SetLocalScale(Vec3(1, 1, 1));
    }
}

void TransitionRow::Describe(Type<TransitionRow>& type) {
    type.Base<Component>().Field("groundRows", &TransitionRow::groundRows);
}

void TransitionPiece::Describe(Type<TransitionPiece>& type) {
    type.Base<Piece>().Field("prefab", &TransitionPiece::prefab);
}

void TransitionPiece::Started() {
    Piece::Started();
    if (const GameObject* original = prefab.get())
        Content::Instantiate(*original, transform().position(), Quat(1, 0, 0, 0), nullptr);
}

void BoardRow::Describe(Type<BoardRow>& type) { type.Base<Component>().Field("cells", &BoardRow::cells); }

void TutorialBoardSection::Describe(Type<TutorialBoardSection>& type) { type.Base<Component>(); }
