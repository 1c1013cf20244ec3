/*
 * Decides what a new bake must redo, and turns a manifest into YAML text and back. ParseManifest
 * and FormatManifest share one layout, a map with the tool and, under each source, its hash,
 * recipe and outputs, so a key renamed in one must be renamed in the other. Decide only sorts
 * source names into lists; it writes and deletes nothing itself.
 */
#include "bake/manifest.h"

#include <algorithm>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "bake/bake_error.h"

namespace Bake {

Plan Decide(const Manifest& last, std::string_view tool, const std::map<std::string, Fingerprint>& now,
            const std::function<bool(const std::string& output)>& outputExists) {
    Plan plan;
    for (const auto& [source, fingerprint] : now) {
        auto found = last.sources.find(source);
        // The end test must come before found is dereferenced. Another tool version makes this
        // false for every source, so all are baked again. An entry with no outputs passes the last
        // test, since all_of holds for an empty list.
        bool same = last.tool == tool && found != last.sources.end() && found->second.fingerprint == fingerprint &&
                    std::all_of(found->second.outputs.begin(), found->second.outputs.end(), outputExists);
        (same ? plan.unchanged : plan.bake).push_back(source);
    }
    for (const auto& [source, entry] : last.sources) {
        if (!now.contains(source)) plan.gone.push_back(source);
    }
    return plan;
}

Manifest ParseManifest(std::string_view text) {
    try {
        YAML::Node root = YAML::Load(std::string(text));
        if (!root.IsMap()) throw BakeError("the manifest is not a map");
        Manifest manifest;
        manifest.tool = root["tool"].as<std::string>();
        for (const auto& item : root["sources"]) {
            ManifestEntry entry;
            const YAML::Node& fields = item.second;
            // A missing field throws a YAML exception, which the catch below turns into a
            // BakeError, so no half-read manifest reaches the caller.
            entry.fingerprint.hash = fields["hash"].as<std::string>();
            entry.fingerprint.recipe = fields["recipe"].as<std::string>();
            entry.outputs = fields["outputs"].as<std::vector<std::string>>();
            manifest.sources.emplace(item.first.as<std::string>(), std::move(entry));
        }
        return manifest;
    } catch (const YAML::Exception& error) {
        throw BakeError(fmt::format("the manifest is malformed: {}", error.what()));
    }
}

std::string FormatManifest(const Manifest& manifest) {
    YAML::Emitter out;
    out << YAML::BeginMap << YAML::Key << "tool" << YAML::Value << manifest.tool;
    out << YAML::Key << "sources" << YAML::Value << YAML::BeginMap;
    for (const auto& [source, entry] : manifest.sources) {
        out << YAML::Key << source << YAML::Value << YAML::BeginMap;
        out << YAML::Key << "hash" << YAML::Value << entry.fingerprint.hash;
        out << YAML::Key << "recipe" << YAML::Value << entry.fingerprint.recipe;
        out << YAML::Key << "outputs" << YAML::Value << YAML::Flow << entry.outputs;
        out << YAML::EndMap;
    }
    out << YAML::EndMap << YAML::EndMap;
    return fmt::format("# What the bake made from each source; the bake reads it to rebake only what changed.\n{}\n",
                       out.c_str());
}

}  // namespace Bake
