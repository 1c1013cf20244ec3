#pragma once
// A member of a live thing as a script names it: "Type.member", "Type.member.x" (a part of a vector or colour), or
// "PATH:Type.member", where PATH ("hero/view") picks the object instead of the first live component of the type in
// creation order. GameObject's own members are reached through its table and need a PATH. Kept plain objects (the
// saved state, "Save.currency") are found through the finder that their floor registers, without a PATH.

#include <string>
#include <string_view>

struct ActionInfo;
struct MemberInfo;
class TypeInfo;

class MemberPath {
public:
    /// Parses `text`, naming a member, or an action when `action` is set; throws std::runtime_error for an unknown
    /// type, member or action, or a part given to an action.
    static MemberPath Parse(std::string_view text, bool action = false);

    const std::string& text() const { return text_; }
    const TypeInfo& type() const { return *type_; }
    const std::string& part() const { return part_; }
    const MemberInfo& member() const { return *member_; }
    const ActionInfo& action() const { return *action_; }

    /// The instance as its type's table sees it; null when there is none now, with the reason in `whyNot`.
    void* Find(std::string& whyNot) const;

private:
    std::string text_;
    std::string objectPath_;  // empty: the first live component of the type
    const TypeInfo* type_ = nullptr;
    const MemberInfo* member_ = nullptr;
    const ActionInfo* action_ = nullptr;
    std::string part_;
};
