#pragma once
// What the skill tree sells: weapons, specials and buffs. The tree, its confirmation panel and the analytics read
// them only through this.

#include <string>

class UiSprite;

class Purchasable {
public:
    virtual ~Purchasable() = default;
    virtual const UiSprite* GetIcon() const = 0;
    virtual const UiSprite* GetGrayscaleIcon() const = 0;
    virtual int purchaseCost() const = 0;
    virtual int requiredLevel() const = 0;
    /// The localised description, its parameters filled in.
    virtual std::string description() const = 0;
    /// The name of the thing's object (of the template, for a template).
    virtual std::string purchasableName() const = 0;
};
