// Reads every record kind that a conforming writer uses for data graphs: class records with and without member types
// and by reference to an earlier layout, inline and shared texts, forward and backward references, runs of nulls,
// single, jagged and rectangular arrays, primitives inside arrays of objects, date-times and time spans. Nothing is
// allocated for a count before the stream has shown that it holds enough bytes for it.

#include <cstring>
#include <limits>
#include <unordered_map>

#include "platform/storage/object_graph.h"
#include "platform/storage/object_graph_records.h"

namespace ObjectGraph {

namespace {

using namespace Records;

// Record passes depth + 1 for each member or element that it reads through ClassRecord or
// ArrayRecord, and a top-level record starts at 0. Depth 100 is still read and 101 throws, which
// bounds the recursion and so the stack that a hostile nesting of records could take.
constexpr int kMaxDepth = 100;
constexpr std::int32_t kMaxRank = 32;

/// A record read where a value stands: the value, or the id of the object it refers to, set once all is read.
struct Item {
    Value value;
    // Zero means that the value is complete as it stands. This works as a marker because Record
    // refuses a reference to id 0.
    std::int32_t reference = 0;
};

// Walks the stream once from front to back and builds the graph as it goes. Run takes the
// top-level records and hands each to Record, which calls ClassRecord or ArrayRecord, and these
// call Record again for what they hold. Define notes each object under its id, while Place notes
// each reference as a Fixup; Run joins the two after the last record, so that forward, backward
// and circular references need no separate treatment. Run moves the graph out, so a Reader serves
// for one stream.
class Reader {
public:
    Reader(std::span<const std::uint8_t> bytes, const KnownClass& known)
        : bytes_(bytes), known_(known), nullBudget_(bytes.size() * 64 + 4096) {}

    Graph Run() {
        if (Byte() != StreamHeader) Fail("the stream does not start with its header");
        const std::int32_t rootId = Int32();
        // The header id is read just to step over it; nothing later depends on it.
        Int32();  // header id
        const std::int32_t major = Int32(), minor = Int32();
        if (major != 1 || minor != 0)
            Fail("the stream's version is " + std::to_string(major) + "." + std::to_string(minor) + ", not 1.0");
        for (;;) {
            const std::uint8_t kind = Byte();
            if (kind == MessageEnd) break;
            if (kind == Library) {
                ReadLibrary();
                continue;
            }
            // The kind byte is already consumed, so the record began one byte back. Errors report
            // that offset rather than wherever reading stopped.
            const size_t at = pos_ - 1;
            // The item is checked and then dropped. Its node already belongs to graph_ and is
            // listed in objects_, so an object that nobody refers to still stays in the graph.
            Item item = Record(kind, 0);
            if (item.reference || !NodeOf(item.value))
                Fail("a reference, null or primitive stands outside any object", at);
        }
        // Each id that the stream defines is in objects_ by now, so a missing one is an error and
        // not merely a forward reference. The node pointers kept in the fixups and in objects_
        // require that the graph does not move its nodes while more are added.
        for (const Fixup& f : fixups_) {
            auto it = objects_.find(f.id);
            if (it == objects_.end())
                Fail("a member refers to object " + std::to_string(f.id) + ", which the stream never holds", f.offset);
            (f.member ? f.node->members[f.index].value : f.node->elements[f.index]) = it->second;
        }
        // The root is looked up by the id from the header, since it may be any of the top-level or
        // nested objects, a text included.
        auto root = objects_.find(rootId);
        if (root == objects_.end()) Fail("the root object " + std::to_string(rootId) + " is missing");
        graph_.root = root->second;
        // graph_ is a member, so without the explicit move the return would ask for a copy, whose
        // root would still point at nodes of this reader's graph.
        return std::move(graph_);
    }

private:
    // What a full class record says about its shape, kept so that ClassWithId records can name it
    // instead of repeating it. When types is not empty, it runs parallel to names.
    struct Layout {
        std::string className;
        std::string library;
        std::vector<std::string> names;
        std::vector<MemberType> types;  // empty when the record gave none
    };
    // A slot still waiting for its object. It holds the node and an index rather than the slot's
    // address, because the elements of an object array grow by appending and may be reallocated.
    // The member flag tells whether the index counts members or elements.
    struct Fixup {
        Node* node;
        bool member;
        size_t index;
        std::int32_t id;
        size_t offset;
    };

    [[noreturn]] void Fail(const std::string& what) const { throw FormatError(what, pos_); }
    [[noreturn]] void Fail(const std::string& what, size_t at) const { throw FormatError(what, at); }

    size_t Left() const { return bytes_.size() - pos_; }
    // Compares with what is left instead of adding n to pos_, so a huge n cannot wrap around. pos_
    // stays at or below the size of the stream, which keeps the subtraction in Left from going
    // under zero.
    void Need(size_t n) const {
        if (n > Left()) Fail("the stream ends inside a record");
    }

    std::uint8_t Byte() {
        Need(1);
        return bytes_[pos_++];
    }
    template <class T>
    T Raw() {
        Need(sizeof(T));
        T value;
        // Copied bytewise because a value may start at any offset, aligned or not. The bytes are
        // taken in the machine's own order, which therefore has to be little-endian.
        std::memcpy(&value, bytes_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return value;
    }
    std::int32_t Int32() { return Raw<std::int32_t>(); }
    /// A count that the rest of the stream must be able to hold at `each` bytes an item.
    std::int32_t Count(const char* what, size_t each = 1) {
        const std::int32_t n = Int32();
        if (n < 0) Fail(std::string("a negative ") + what);
        // Dividing what is left avoids the overflow that multiplying n could cause. With 10 bytes
        // left and each at 4, a count of 2 passes and 3 throws.
        if (static_cast<size_t>(n) > Left() / each) Fail(std::string("a ") + what + " larger than the stream");
        return n;
    }
    // A text is its length in bytes and then the bytes themselves. The length comes seven bits at
    // a time, lowest first, with the top bit set while more follow: 0xAC 0x02 gives 44 + (2 << 7)
    // = 300. A sixth length byte is refused before it is read, and the string is not built until
    // Need has confirmed its length.
    std::string Text() {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) Fail("a text length runs past five bytes");
            const std::uint8_t b = Byte();
            length |= static_cast<std::uint32_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) break;
        }
        Need(length);
        std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        return text;
    }
    // The high bits of the first byte tell how many bytes follow, and each of those adds six bits.
    // For 0xC3 0xA9, one byte follows: 0xC3 & 0x1f is 3, and 3 << 6 | 0x29 gives 0xE9.
    char32_t Utf8() {
        const std::uint8_t first = Byte();
        int extra = first < 0x80             ? 0
                    : (first & 0xe0) == 0xc0 ? 1
                    : (first & 0xf0) == 0xe0 ? 2
                    : (first & 0xf8) == 0xf0 ? 3
                                             : -1;
        if (extra < 0) Fail("a character is not UTF-8");
        char32_t code = extra == 0 ? first : first & (0x3f >> extra);
        for (int i = 0; i < extra; ++i) {
            const std::uint8_t b = Byte();
            if ((b & 0xc0) != 0x80) Fail("a character is not UTF-8");
            code = code << 6 | (b & 0x3f);
        }
        return code;
    }

    // The smallest number of bytes that one value can take in the stream. ArrayRecord divides by
    // it to bound an element count before reserving memory, so a figure that is too high would
    // turn away valid arrays.
    static size_t SizeOf(Primitive type) {
        switch (type) {
            case Primitive::Boolean:
            case Primitive::Byte:
            case Primitive::SByte:
            case Primitive::Char:
            case Primitive::Decimal:
                return 1;  // the least; chars and decimals can take more
            case Primitive::Int16:
            case Primitive::UInt16:
                return 2;
            case Primitive::Int32:
            case Primitive::UInt32:
            case Primitive::Single:
                return 4;
            default:
                return 8;
        }
    }

    // Lists the accepted types one by one, so that a byte outside the enumeration or a type
    // without a stored value stops here and is not cast and passed on to PrimitiveValue.
    Primitive PrimitiveType() {
        const std::uint8_t b = Byte();
        switch (static_cast<Primitive>(b)) {
            case Primitive::Boolean:
            case Primitive::Byte:
            case Primitive::Char:
            case Primitive::Decimal:
            case Primitive::Double:
            case Primitive::Int16:
            case Primitive::Int32:
            case Primitive::Int64:
            case Primitive::SByte:
            case Primitive::Single:
            case Primitive::TimeSpan:
            case Primitive::DateTime:
            case Primitive::UInt16:
            case Primitive::UInt32:
            case Primitive::UInt64:
                return static_cast<Primitive>(b);
            default:
                Fail("primitive type " + std::to_string(b) + " has no value of its own");
        }
    }

    // Reads the bare bytes of a value, whose type the caller knows from a layout, an array header
    // or the byte just before it.
    Value PrimitiveValue(Primitive type) {
        switch (type) {
            case Primitive::Boolean:
                return Byte() != 0;
            case Primitive::Byte:
                return Raw<std::uint8_t>();
            case Primitive::SByte:
                return Raw<std::int8_t>();
            case Primitive::Char:
                return Char{Utf8()};
            case Primitive::Decimal:
                return Decimal{Text()};
            case Primitive::Double:
                return Raw<double>();
            case Primitive::Single:
                return Raw<float>();
            case Primitive::Int16:
                return Raw<std::int16_t>();
            case Primitive::UInt16:
                return Raw<std::uint16_t>();
            case Primitive::Int32:
                return Raw<std::int32_t>();
            case Primitive::UInt32:
                return Raw<std::uint32_t>();
            case Primitive::Int64:
                return Raw<std::int64_t>();
            case Primitive::UInt64:
                return Raw<std::uint64_t>();
            case Primitive::TimeSpan:
                return StoredTimeSpan{Raw<std::int64_t>()};
            case Primitive::DateTime: {
                // The kind sits in the top two bits and the ticks in the other 62. A raw value of
                // 0x4000000000000005 gives 5 ticks and kind 1. The shift is done on an unsigned
                // value, so the kind comes out as 0 to 3.
                const auto raw = Raw<std::uint64_t>();
                return StoredDateTime{static_cast<std::int64_t>(raw & kTicksMask), static_cast<int>(raw >> 62)};
            }
            default:
                Fail("primitive type " + std::to_string(int(type)) + " has no value of its own");
        }
    }

    // Called as soon as a node exists and before its members or elements are read, so an id that
    // turns up again inside the object itself is caught as a duplicate.
    void Define(std::int32_t id, Node& node, size_t at) {
        if (id == 0) Fail("an object has the id 0", at);
        if (!objects_.emplace(id, &node).second) Fail("object " + std::to_string(id) + " is defined twice", at);
    }

    void ReadLibrary() {
        const std::int32_t id = Int32();
        libraries_[id] = Text();
    }
    const std::string& LibraryName(std::int32_t id) {
        auto it = libraries_.find(id);
        if (it == libraries_.end()) Fail("library " + std::to_string(id) + " is used before it is named");
        return it->second;
    }

    // The stream gives the kind bytes of all the types first and then, in the same order, the
    // details of those that have any. For three members that is three kind bytes followed by at
    // most three details, hence the two loops. The range check relies on PrimitiveArray being the
    // highest kind.
    std::vector<MemberType> TypeInfo(size_t count) {
        std::vector<MemberType> types(count);
        for (MemberType& t : types) {
            const std::uint8_t b = Byte();
            if (b > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
                Fail("member type " + std::to_string(b) + " is unknown");
            t.binary = static_cast<BinaryType>(b);
        }
        for (MemberType& t : types) switch (t.binary) {
                case BinaryType::Primitive:
                case BinaryType::PrimitiveArray:
                    t.primitive = PrimitiveType();
                    break;
                case BinaryType::SystemClass:
                    t.className = Text();
                    break;
                case BinaryType::Class:
                    t.className = Text();
                    t.library = LibraryName(Int32());
                    break;
                default:
                    break;
            }
        return types;
    }

    /// Keeps a read item in its slot, and remembers a reference for the end.
    void Place(Item&& item, Node& node, bool member, size_t index, size_t at) {
        // For a reference, the value stored below is an empty node pointer that holds the slot
        // until Run fills it in.
        if (item.reference) fixups_.push_back({&node, member, index, item.reference, at});
        (member ? node.members[index].value : node.elements[index]) = std::move(item.value);
    }

    // The caller has already read the kind byte, so pos_ stands just behind it. Classes, texts and
    // arrays come back as nodes already defined; a reference comes back as an id.
    Item Record(std::uint8_t kind, int depth) {
        if (depth > kMaxDepth) Fail("records nest too deeply");
        // Libraries may be named before any value; read in turn, so that a long run of them takes no stack.
        while (kind == Library) {
            ReadLibrary();
            kind = Byte();
        }
        // Taken after the loop, so that errors point at the record itself and not at a library
        // named before it.
        const size_t at = pos_ - 1;
        switch (kind) {
            case ClassWithId:
            case SystemClassWithMembers:
            case ClassWithMembers:
            case SystemClassWithMembersAndTypes:
            case ClassWithMembersAndTypes:
                return {ClassRecord(kind, depth, at)};
            case ObjectString: {
                const std::int32_t id = Int32();
                Node& node = graph_.AddString(Text());
                Define(id, node, at);
                return {&node};
            }
            case MemberPrimitiveTyped:
                return {PrimitiveValue(PrimitiveType())};
            case MemberReference: {
                const std::int32_t id = Int32();
                // Id 0 would look like no reference at all in Item, and the member would quietly
                // end up empty.
                if (id == 0) Fail("a reference to object 0", at);
                return {static_cast<Node*>(nullptr), id};
            }
            case ObjectNull:
                return {};
            case ArraySinglePrimitive:
            case ArraySingleObject:
            case ArraySingleString:
            case BinaryArray:
                return {ArrayRecord(kind, depth, at)};
            case ObjectNullMultiple:
            case ObjectNullMultiple256:
                Fail("a run of nulls stands outside an array", at);
            default:
                Fail("record kind " + std::to_string(kind) + " is not one of a data graph's", at);
        }
    }

    Node* ClassRecord(std::uint8_t kind, int depth, size_t at) {
        const std::int32_t id = Int32();
        const Layout* layout = nullptr;
        if (kind == ClassWithId) {
            // This is the id of the object whose record spelled the layout out, not an id of the
            // layout's own.
            const std::int32_t metadata = Int32();
            auto it = layouts_.find(metadata);
            if (it == layouts_.end())
                Fail("object " + std::to_string(id) + " names a class layout that is not there", at);
            layout = &it->second;
        } else {
            Layout fresh;
            fresh.className = Text();
            // Each name takes at least its one length byte, so a count above the bytes left cannot
            // be honest.
            const std::int32_t count = Count("member count");
            for (std::int32_t i = 0; i < count; ++i) fresh.names.push_back(Text());
            if (kind == SystemClassWithMembersAndTypes || kind == ClassWithMembersAndTypes)
                fresh.types = TypeInfo(fresh.names.size());
            // The library id follows the type details, and its Library record must already have
            // been read.
            if (kind == ClassWithMembers || kind == ClassWithMembersAndTypes) fresh.library = LibraryName(Int32());
            // Asked before any node is made for the class. ClassWithId needs no such question,
            // since a layout gets into layouts_ after passing this one.
            if (!known_(fresh.className))
                Fail("the stream holds class " + fresh.className + ", which is not one of ours", at);
            // The pointer outlives the nested records below, which may add layouts of their own:
            // unordered_map keeps its elements in place when it rehashes.
            layout = &(layouts_[id] = std::move(fresh));
        }
        Node& node = graph_.AddClass(layout->className, layout->library);
        Define(id, node, at);
        // Sized once and not touched again, so the reference m stays valid while nested records
        // are read.
        node.members.resize(layout->names.size());
        for (size_t i = 0; i < layout->names.size(); ++i) {
            Member& m = node.members[i];
            m.name = layout->names[i];
            m.type = layout->types.empty() ? MemberType::AnyObject() : layout->types[i];
            const size_t valueAt = pos_;
            // A member declared as a primitive is stored as bare bytes, without a kind byte.
            // Reading one there would shift the rest of the stream. Under a layout without types
            // each member counts as any object, so each brings a record.
            if (m.type.binary == BinaryType::Primitive)
                m.value = PrimitiveValue(m.type.primitive);
            else
                Place(Record(Byte(), depth + 1), node, true, i, valueAt);
        }
        return &node;
    }

    Node* ArrayRecord(std::uint8_t kind, int depth, size_t at) {
        const std::int32_t id = Int32();
        MemberType type;
        std::vector<std::int32_t> lengths;
        if (kind == BinaryArray) {
            // The shape decides just whether lower bounds follow. The node keeps the lengths and
            // element type; a jagged array is simply one whose elements are arrays.
            const std::uint8_t shape = Byte();
            if (shape > RectangularOffset) Fail("array shape " + std::to_string(shape) + " is unknown", at);
            const std::int32_t rank = Int32();
            if (rank < 1 || rank > kMaxRank) Fail("an array of rank " + std::to_string(rank), at);
            for (std::int32_t i = 0; i < rank; ++i) {
                const std::int32_t n = Int32();
                if (n < 0) Fail("a negative array length", at);
                lengths.push_back(n);
            }
            // Relies on the order of ArrayShape, where the three shapes with offsets come last.
            if (shape >= SingleOffset)
                for (std::int32_t i = 0; i < rank; ++i) Int32();  // lower bounds: the elements keep their order
            type = TypeInfo(1)[0];
        } else {
            lengths.push_back(Int32());
            if (lengths[0] < 0) Fail("a negative array length", at);
            type = kind == ArraySinglePrimitive ? MemberType::Of(PrimitiveType())
                   : kind == ArraySingleString  ? MemberType::Text()
                                                : MemberType::AnyObject();
        }
        size_t total = 1;
        for (std::int32_t n : lengths) {
            // Tests by division before multiplying, and skips a zero length, which would divide by
            // zero. For 65536 by 65536 the second step compares 65536 with 2147483647 / 65536 =
            // 32767 and throws.
            if (n && total > std::numeric_limits<std::int32_t>::max() / static_cast<size_t>(n))
                Fail("an array with more elements than a stream can hold", at);
            total *= static_cast<size_t>(n);
        }
        Node& node = graph_.AddArray(type, std::move(lengths));
        Define(id, node, at);
        if (type.binary == BinaryType::Primitive) {
            // Must come before the reserve: 1000 Int32 values need 4000 bytes left in the stream,
            // or nothing is allocated.
            if (total > Left() / SizeOf(type.primitive)) Fail("an array larger than the stream", at);
            node.elements.reserve(total);
            for (size_t i = 0; i < total; ++i) node.elements.push_back(PrimitiveValue(type.primitive));
            return &node;
        }
        // Every element takes at least a byte, but for runs of nulls, which draw on a budget of their own.
        while (node.elements.size() < total) {
            const size_t elementAt = pos_;
            const std::uint8_t element = Byte();
            if (element == ObjectNullMultiple || element == ObjectNullMultiple256) {
                // Held in 64 bits so that both encodings fit, and a negative count is still
                // negative when the test below rejects it before the cast. With 7 of 10 elements
                // read, a run of 3 fits and 4 throws.
                const std::int64_t run = element == ObjectNullMultiple256 ? Byte() : Int32();
                if (run < 1 || static_cast<size_t>(run) > total - node.elements.size())
                    Fail("a run of nulls does not fit its array", elementAt);
                if (static_cast<size_t>(run) > nullBudget_) Fail("more nulls than the stream can mean", elementAt);
                nullBudget_ -= static_cast<size_t>(run);
                node.elements.resize(node.elements.size() + static_cast<size_t>(run));
                continue;
            }
            // The slot is added before its record is read, so that Place has somewhere to put the
            // value and the index is final.
            node.elements.emplace_back();
            Place(Record(element, depth + 1), node, false, node.elements.size() - 1, elementAt);
        }
        return &node;
    }

    std::span<const std::uint8_t> bytes_;
    size_t pos_ = 0;
    const KnownClass& known_;
    // Shared by all arrays of the stream. A run of nulls costs two or five bytes whatever its
    // length, so the bytes left cannot bound it; a stream of 100 bytes may claim 100 * 64 + 4096 =
    // 10496 nulls in runs.
    size_t nullBudget_;
    Graph graph_;
    // Keyed by the id of the object whose record first gave the layout.
    std::unordered_map<std::int32_t, Layout> layouts_;
    std::unordered_map<std::int32_t, std::string> libraries_;
    std::unordered_map<std::int32_t, Node*> objects_;
    std::vector<Fixup> fixups_;
};

}  // namespace

Graph Read(std::span<const std::uint8_t> bytes, const KnownClass& known) { return Reader(bytes, known).Run(); }

}  // namespace ObjectGraph
