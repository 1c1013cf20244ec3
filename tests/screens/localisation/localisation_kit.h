/*
 * Prepares what a localisation test needs before its body runs, in an order that matters. The
 * table is written once per process and shared, while the preferences and the manager are set up
 * for every test. The stored language is set before the manager is activated, so it starts in
 * English on any machine.
 */
#pragma once
// A world with a localisation manager reading a small table: English, French (with one cell left untranslated) and
// Japanese, the manager starting in English.

#include <gtest/gtest.h>

#include <fstream>

#include "foundation/clock_kit.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "screens/localisation/i18n.h"

class LocalisedWorld : public ClockWorld {
protected:
    LocalisedWorld() {
        // A static, so the folder is made and added to the resource roots once, however many tests
        // use the fixture.
        static const std::filesystem::path folder = [] {
            std::filesystem::path dir = DataFolder::MakeTemporary();
            std::filesystem::create_directories(dir / "text");
            // Each row needs 14 fields, and the quoted empty last one makes the final field count.
            // The stream is a temporary that closes at the end of this statement, so the file is
            // complete before the folder is added.
            std::ofstream(dir / "text" / "localisation_test.csv")
                << "key,English,Note,zh,zht,French,ru,es,Japanese,ko,pt,de,it,id\n"
                   "hello,Hello,,,,Bonjour,,,konnichiwa,,,,,\"\"\n"
                   "only_english,Only English,,,,,,,,,,,,\"\"\n"
                   "challenge_time_remaining_format,Time {0:00}:{1:00}:{2:00},,,,Temps "
                   "{0:00}:{1:00}:{2:00},,,,,,,,\"\"\n"
                   "bad_translation,Gold {0},,,,Or {1},,,,,,,,\"\"\n";
            Resources::AddRoot(dir);
            return dir;
        }();
        Preferences::Load(folder / "preferences.yaml");
        Preferences::SetInt("language", static_cast<int>(DeviceLanguage::English));
        GameObject& holder = GameObject::Create("localisation");
        // Inactive until the file, the fonts and the fallback are set, since the manager uses them
        // on activation.
        holder.SetActive(false);
        manager = &holder.AddComponent<i18n>();
        manager->csvFile = "text/localisation_test.csv";
        manager->fallbackFont = "Play";
        manager->languageFonts = {{DeviceLanguage::English, "Play"},
                                  {DeviceLanguage::French, "Play"},
                                  {DeviceLanguage::Japanese, ""},
                                  {DeviceLanguage::Japanese, "WenQuanYi"}};
        holder.SetActive(true);
    }
    ~LocalisedWorld() override { Preferences::DeleteKey("language"); }

    i18n* manager = nullptr;
};
