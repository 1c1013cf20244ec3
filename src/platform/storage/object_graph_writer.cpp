// Writes a graph the way a conforming writer does: the header, then each class instance and array as a record of its
// own at the top level, in the order they are first reached, members pointing at them by reference; texts inline where
// first met; class layouts written once and named by id for every later instance of the same shape.

#include <cstring>
#include <deque>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "platform/storage/object_graph.h"
#include "platform/storage/object_graph_records.h"

namespace ObjectGraph {

namespace {

using namespace Records;

// Turns a graph into bytes without recursing through its objects. Run queues the root, and Top
// writes what the queue yields; whenever Element meets a class instance or array it writes a
// reference and queues the target through Reach, so long chains and cycles take no stack. Ids come
// from one counter on first mention, which lets a reference precede its object. Libraries has to
// run before each class or array record, because TypeInfo and Class look up library ids that must
// exist by then.
class Writer {
public:
    std::vector<std::uint8_t> Run(const Graph& graph) {
        if (!graph.root) throw std::logic_error("an object graph without a root cannot be written");
        Byte(StreamHeader);
        // The root is the first to ask for an id and so gets 1. The fields after it are the header
        // id and the version, 1 and 0, that the reader insists on.
        Int32(IdOf(*graph.root));
        Int32(-1);
        Int32(1);
        Int32(0);
        Reach(*graph.root);
        // Writing a node may queue more. The loop still ends, since Reach lets each node in once.
        while (!queue_.empty()) {
            const Node* node = queue_.front();
            queue_.pop_front();
            Top(*node);
        }
        Byte(MessageEnd);
        return std::move(out_);
    }

private:
    // The last full layout written for a class, with the id of the instance that carried it.
    struct Layout {
        std::vector<std::string> names;
        std::vector<MemberType> types;
        std::int32_t id;
    };

    // ------------------------------------------------------------------------------------------------ encodings

    void Byte(std::uint8_t b) { out_.push_back(b); }
    template <class T>
    void Raw(T value) {
        std::uint8_t bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));  // the stream is little-endian, as is every machine we build for
        out_.insert(out_.end(), bytes, bytes + sizeof(T));
    }
    void Int32(std::int32_t v) { Raw(v); }
    // The length goes out seven bits at a time, lowest first, with the top bit set on all bytes
    // but the last: 300 becomes 0xAC 0x02. The loop tests at its end, so an empty text still gets
    // its single zero byte.
    void Text(const std::string& text) {
        if (text.size() > 0x7fffffff) throw std::length_error("a text is too long for the stream");
        auto n = static_cast<std::uint32_t>(text.size());
        do {
            std::uint8_t b = n & 0x7f;
            n >>= 7;
            Byte(n ? b | 0x80 : b);
        } while (n);
        out_.insert(out_.end(), text.begin(), text.end());
    }
    // Picks the shortest form by the size of the code. 0x20AC falls in the three-byte range: 0xe0
    // | 2, then 0x80 | 2, then 0x80 | 0x2C, which is 0xE2 0x82 0xAC.
    void Utf8(char32_t c) {
        if (c < 0x80) {
            Byte(static_cast<std::uint8_t>(c));
        } else if (c < 0x800) {
            Byte(static_cast<std::uint8_t>(0xc0 | c >> 6));
            Byte(static_cast<std::uint8_t>(0x80 | (c & 0x3f)));
        } else if (c < 0x10000) {
            Byte(static_cast<std::uint8_t>(0xe0 | c >> 12));
            Byte(static_cast<std::uint8_t>(0x80 | (c >> 6 & 0x3f)));
            Byte(static_cast<std::uint8_t>(0x80 | (c & 0x3f)));
        } else {
            Byte(static_cast<std::uint8_t>(0xf0 | c >> 18));
            Byte(static_cast<std::uint8_t>(0x80 | (c >> 12 & 0x3f)));
            Byte(static_cast<std::uint8_t>(0x80 | (c >> 6 & 0x3f)));
            Byte(static_cast<std::uint8_t>(0x80 | (c & 0x3f)));
        }
    }

    /// A primitive's bytes without its type; the value must be of the type the layout names.
    void Primitive(const Value& value, ObjectGraph::Primitive type) {
        // The reader takes its byte count from the declared type alone, so a value of another
        // width would shift everything behind it. The check comes before any byte of the value is
        // written.
        if (PrimitiveOf(value) != type)
            throw std::logic_error("a value does not have the primitive type that its member or array declares");
        std::visit(
            [this](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // Has to come before the arithmetic branch, because bool is an arithmetic type too
                // and would be written in whatever form the machine keeps it.
                if constexpr (std::is_same_v<T, bool>) {
                    Byte(v ? 1 : 0);
                } else if constexpr (std::is_arithmetic_v<T>) {
                    Raw(v);
                } else if constexpr (std::is_same_v<T, Char>) {
                    Utf8(v.code);
                } else if constexpr (std::is_same_v<T, Decimal>) {
                    Text(v.text);
                } else if constexpr (std::is_same_v<T, StoredDateTime>) {
                    // Packs the kind above the ticks, as the reader unpacks them: 5 ticks of kind
                    // 1 become 0x4000000000000005. The mask keeps the ticks out of the kind's two
                    // bits.
                    Raw((static_cast<std::uint64_t>(v.ticks) & kTicksMask) | static_cast<std::uint64_t>(v.kind & 3)
                                                                                 << 62);
                } else if constexpr (std::is_same_v<T, StoredTimeSpan>) {
                    Raw(v.ticks);
                }
            },
            value);
    }

    // All kind bytes go first and the details after them in a second pass, the order in which the
    // reader's TypeInfo expects them.
    void TypeInfo(const std::vector<const MemberType*>& types) {
        for (const MemberType* t : types) Byte(static_cast<std::uint8_t>(t->binary));
        for (const MemberType* t : types) switch (t->binary) {
                case BinaryType::Primitive:
                case BinaryType::PrimitiveArray:
                    Byte(static_cast<std::uint8_t>(t->primitive));
                    break;
                case BinaryType::SystemClass:
                    Text(t->className);
                    break;
                case BinaryType::Class:
                    Text(t->className);
                    Int32(LibraryId(t->library));
                    break;
                default:
                    break;
            }
    }

    // ------------------------------------------------------------------------------------------------- objects

    std::int32_t IdOf(const Node& node) {
        // An id is used up just when the node is new; otherwise the one given earlier comes back.
        // This may happen long before the node itself is written.
        auto [it, fresh] = ids_.try_emplace(&node, next_);
        if (fresh) ++next_;
        return it->second;
    }

    /// Queues a class instance or an array for the top level, once.
    void Reach(const Node& node) {
        if (reached_.insert(&node).second) queue_.push_back(&node);
    }

    std::int32_t LibraryId(const std::string& name) {
        auto it = libraries_.find(name);
        if (it == libraries_.end()) throw std::logic_error("library " + name + " is used before it is written");
        return it->second;
    }

    /// Writes the library records that a class record is about to name.
    void Libraries(const Node& node) {
        auto need = [this](const std::string& name) {
            if (name.empty() || libraries_.count(name)) return;
            // The map and the record get the same number; the counter moves on with the line that
            // writes it. Libraries and objects draw on this one counter, so their ids do not
            // overlap.
            libraries_[name] = next_;
            Byte(Library);
            Int32(next_++);
            Text(name);
        };
        need(node.library);
        for (const Member& m : node.members)
            if (m.type.binary == BinaryType::Class) need(m.type.library);
        if (node.kind == Node::Kind::Array && node.elementType.binary == BinaryType::Class)
            need(node.elementType.library);
    }

    void Top(const Node& node) {
        switch (node.kind) {
            case Node::Kind::Class:
                Class(node);
                break;
            case Node::Kind::Array:
                Array(node);
                break;
            // Reached from Element for a text met for the first time, and from the queue when the
            // root itself is a text. Marking it as written makes later mentions references.
            case Node::Kind::String:
                Byte(ObjectString);
                Int32(IdOf(node));
                Text(node.text);
                written_.insert(&node);
                break;
        }
    }

    void Class(const Node& node) {
        Libraries(node);
        std::vector<std::string> names;
        std::vector<MemberType> types;
        for (const Member& m : node.members) {
            names.push_back(m.name);
            types.push_back(m.type);
        }
        const std::int32_t id = IdOf(node);
        auto key = std::make_pair(node.className, node.library);
        auto known = layouts_.find(key);
        // The names and types must match in order as well as in content, since the short record
        // lets the reader apply the stored layout member by member.
        if (known != layouts_.end() && known->second.names == names && known->second.types == types) {
            Byte(ClassWithId);
            Int32(id);
            Int32(known->second.id);
        } else {
            // A different shape replaces the layout kept for this class. If instances alternate
            // between shapes A, B and A, all three are written in full, and the next A is short
            // again.
            layouts_[key] = {names, types, id};
            Byte(node.library.empty() ? SystemClassWithMembersAndTypes : ClassWithMembersAndTypes);
            Int32(id);
            Text(node.className);
            Int32(static_cast<std::int32_t>(names.size()));
            for (const std::string& n : names) Text(n);
            std::vector<const MemberType*> typeList;
            for (const Member& m : node.members) typeList.push_back(&m.type);
            TypeInfo(typeList);
            if (!node.library.empty()) Int32(LibraryId(node.library));
        }
        // The values follow in the order of the names. A member declared as a primitive goes out
        // bare, because the layout already gives its type; the others each bring a record.
        for (const Member& m : node.members) {
            if (m.type.binary == BinaryType::Primitive)
                Primitive(m.value, m.type.primitive);
            else
                Element(m.value);
        }
    }

    /// A member's or element's record: a null, a text (inline the first time), a reference, or a typed primitive.
    void Element(const Value& value) {
        if (std::holds_alternative<std::monostate>(value)) {
            Byte(ObjectNull);
            return;
        }
        if (Node* node = NodeOf(value)) {
            // A text is written in place, with its id, inside the record that holds it. Its node
            // is what counts: two nodes with equal text are written twice under two ids.
            if (node->kind == Node::Kind::String && !written_.count(node)) {
                Top(*node);
                return;
            }
            Byte(MemberReference);
            Int32(IdOf(*node));
            // Queued so that the object behind the reference does appear in the stream. A text
            // needs no queueing, as it was written before this point.
            if (node->kind != Node::Kind::String) Reach(*node);
            return;
        }
        ObjectGraph::Primitive type = PrimitiveOf(value);
        Byte(MemberPrimitiveTyped);
        Byte(static_cast<std::uint8_t>(type));
        Primitive(value, type);
    }

    /// Elements that may be null, with runs of nulls folded into one record.
    void Elements(const std::vector<Value>& elements) {
        for (size_t i = 0; i < elements.size();) {
            size_t run = 0;
            while (i + run < elements.size() && std::holds_alternative<std::monostate>(elements[i + run])) ++run;
            if (run == 0) {
                Element(elements[i++]);
            } else if (run == 1) {
                Byte(ObjectNull);
                ++i;
            } else {
                if (run <= 255) {
                    Byte(ObjectNullMultiple256);
                    Byte(static_cast<std::uint8_t>(run));
                } else {
                    Byte(ObjectNullMultiple);
                    Int32(static_cast<std::int32_t>(run));
                }
                i += run;
            }
        }
    }

    void Array(const Node& node) {
        Libraries(node);
        size_t total = 1;
        for (std::int32_t n : node.lengths) {
            if (n < 0) throw std::logic_error("an array has a negative length");
            total *= static_cast<size_t>(n);
        }
        // Without this the reader would look for more or fewer elements than follow. Lengths of 2
        // and 3 need exactly 6 elements. An empty list of lengths is refused separately, because
        // its product would be 1.
        if (node.lengths.empty() || total != node.elements.size())
            throw std::logic_error("an array's elements do not match its lengths");
        const std::int32_t id = IdOf(node);
        const MemberType& type = node.elementType;
        const bool single = node.lengths.size() == 1;
        // One-dimensional arrays of primitives, texts or plain objects have short records of their
        // own. The rest, such as arrays of a named class or of several dimensions, take the
        // BinaryArray form with rank, lengths and element type.
        if (single && type.binary == BinaryType::Primitive) {
            Byte(ArraySinglePrimitive);
            Int32(id);
            Int32(node.lengths[0]);
            Byte(static_cast<std::uint8_t>(type.primitive));
        } else if (single && (type.binary == BinaryType::String || type.binary == BinaryType::Object)) {
            Byte(type.binary == BinaryType::String ? ArraySingleString : ArraySingleObject);
            Int32(id);
            Int32(node.lengths[0]);
        } else {
            Byte(BinaryArray);
            Int32(id);
            // An array of arrays also goes out as Single; its element type and its elements carry
            // the nesting.
            Byte(single ? Single : Rectangular);
            Int32(static_cast<std::int32_t>(node.lengths.size()));
            for (std::int32_t n : node.lengths) Int32(n);
            TypeInfo({&type});
        }
        // Holds for both record forms: primitives follow as bare values whatever the rank, with no
        // kind bytes and no nulls among them.
        if (type.binary == BinaryType::Primitive) {
            for (const Value& v : node.elements) Primitive(v, type.primitive);
        } else {
            Elements(node.elements);
        }
    }

    std::vector<std::uint8_t> out_;
    // The sets and this map know nodes by address, so the graph must stay alive and unchanged
    // while it is written.
    std::unordered_map<const Node*, std::int32_t> ids_;
    std::unordered_set<const Node*> reached_;
    // Holds texts, whereas reached_ holds what has been queued. A class instance may be reached
    // and referred to well before it is written, but a text is not referred to until it is.
    std::unordered_set<const Node*> written_;
    std::deque<const Node*> queue_;
    std::map<std::string, std::int32_t> libraries_;
    std::map<std::pair<std::string, std::string>, Layout> layouts_;
    // Starts at 1 because the reader refuses 0 both as an object's id and as a reference.
    std::int32_t next_ = 1;
};

}  // namespace

// Each call uses a fresh Writer, since ids, layouts and libraries hold for one stream.
std::vector<std::uint8_t> Write(const Graph& graph) { return Writer().Run(graph); }

}  // namespace ObjectGraph
