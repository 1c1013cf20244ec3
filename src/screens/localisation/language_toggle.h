#pragma once
// One language's switch in the settings: its label is drawn in that language's own font whatever the current
// language, it is on exactly while its language is current, and switching it on makes its language current and
// stores the choice in the "language" preference.

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "screens/localisation/device_language.h"

class Text;
class Toggle;
template <class T>
class Type;

class LanguageToggle : public Component {
public:
    static void Describe(Type<LanguageToggle>& type);

    DeviceLanguage language = DeviceLanguage::English;
    /// The label; the first text among the object's children when left empty.
    Ref<Text> text;
    /// The switch on the same object.
    Ref<Toggle> toggle;

    void Created() override;
    void Destroyed() override;
    void OnLanguageChange();
    void OnToggle(bool on);
};
