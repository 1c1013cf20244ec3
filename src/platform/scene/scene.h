#pragma once
// A loaded scene: the roots of its object trees. Besides the active scene there is the persistent scene, whose
// objects survive scene loads, and the template store, whose inert trees are only read and copied.

#include <memory>
#include <string>
#include <vector>

class GameObject;

class Scene {
public:
    enum class Kind { Loaded, Persistent, Templates };

    Scene(std::string name, Kind kind, int buildIndex = -1)
        : name_(std::move(name)), kind_(kind), buildIndex_(buildIndex) {}

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    Kind kind() const { return kind_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

private:
    friend class World;
    friend class Transform;
    friend class GameObject;

    std::string name_;
    Kind kind_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

/// A scene load that runs in the background; it waits at progress 0.9 until activation is allowed.
struct SceneLoad {
    std::string name;
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};
