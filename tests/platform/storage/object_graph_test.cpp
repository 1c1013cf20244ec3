/*
 * Checks the object stream reader and writer from both ends. SaveLike builds a graph in memory,
 * Write turns it into bytes and Read turns those back, with ExpectSame walking both graphs side by
 * side; the same bytes are later cut short and altered one at a time. Bytes builds streams by hand
 * instead, for exact layouts, unusual records and broken input, which must end in a FormatError
 * with a fitting message. Read also takes a predicate on class names that decides which classes
 * may be made.
 */
#include "platform/storage/object_graph.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace ObjectGraph;

namespace {

const KnownClass kAny = [](std::string_view) { return true; };

/// Assembles a stream byte by byte, for the record shapes our writer never makes.
struct Bytes {
    std::vector<std::uint8_t> data;
    Bytes& B(int b) {
        data.push_back(static_cast<std::uint8_t>(b));
        return *this;
    }
    // Least significant byte first: 258 gives 2, 1, 0, 0. The cast to unsigned makes the shift
    // work on the bit pattern, so -1 gives four bytes of 255.
    Bytes& I(std::int32_t v) {
        for (int i = 0; i < 4; ++i) data.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Bytes& L(std::int64_t v) {
        for (int i = 0; i < 8; ++i) data.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(v) >> (8 * i)));
        return *this;
    }
    // The length takes a single byte, which is right up to 127; from 128 on the format sets the
    // high bit and continues in further bytes.
    Bytes& S(const std::string& s) {
        B(static_cast<int>(s.size()));
        data.insert(data.end(), s.begin(), s.end());
        return *this;
    }
    // Record kind 0, the id of the root object, a header id of -1, then version 1.0 as two
    // integers: 17 bytes in all.
    Bytes& Header(std::int32_t root) { return B(0).I(root).I(-1).I(1).I(0); }
};

/// A graph shaped like a save: typed members of every primitive kind, a list of records sharing one object, a
/// rectangular array, texts with nulls between them and primitives among objects.
Graph SaveLike() {
    Graph g;
    Node& save = g.AddClass("Save", "Game, Version=1.0.0.0");
    Node& shared = g.AddClass("CharacterStats", "Game, Version=1.0.0.0");
    shared.Add("level", MemberType::Of(Primitive::Int32), std::int32_t{7});
    shared.Add("name", MemberType::Text(), &g.AddString("Ninja"));
    Node& other = g.AddClass("CharacterStats", "Game, Version=1.0.0.0");
    other.Add("level", MemberType::Of(Primitive::Int32), std::int32_t{-3});
    other.Add("name", MemberType::Text(), Value{});

    // shared sits in slots 0 and 2 and is also the favourite and the last of mixed, which lets a
    // test tell one shared object from equal copies. The fourth slot is null while _size says 3,
    // like a list with a spare slot.
    Node& items = g.AddArray(MemberType::Class("CharacterStats", "Game, Version=1.0.0.0"), {4});
    items.elements = {&shared, &other, &shared, Value{}};
    Node& list = g.AddClass("System.Collections.Generic.List`1[[CharacterStats]]", "");
    list.Add("_items", MemberType::Class("CharacterStats[]", "Game, Version=1.0.0.0"), &items);
    list.Add("_size", MemberType::Of(Primitive::Int32), std::int32_t{3});
    list.Add("_version", MemberType::Of(Primitive::Int32), std::int32_t{5});

    // The elements of a rectangular array lie in one flat list: lengths 2 and 3 need 6 values,
    // here -200 to 300.
    Node& grid = g.AddArray(MemberType::Of(Primitive::Int16), {2, 3});
    for (int i = 0; i < 6; ++i) grid.elements.push_back(static_cast<std::int16_t>(i * 100 - 200));
    // Slots 1 to 298 stay null, a run of 298, which is more than a one-byte count can hold.
    Node& texts = g.AddArray(MemberType::Text(), {300});
    texts.elements.resize(300);
    texts.elements[0] = &g.AddString("first");
    texts.elements[299] = &g.AddString("последний 最后");
    Node& mixed = g.AddArray(MemberType::AnyObject(), {4});
    mixed.elements = {std::int32_t{12}, 2.5, Value{}, &shared};

    // Several values sit where a wrong width or sign would show: 250, 60000 and 4000000000 are too
    // big for the signed types of their size, and the long has all its set bits above the low 32.
    save.Add("gold", MemberType::Of(Primitive::Int32), std::int32_t{2147483647})
        .Add("rich", MemberType::Of(Primitive::Boolean), true)
        .Add("byte", MemberType::Of(Primitive::Byte), std::uint8_t{250})
        .Add("sbyte", MemberType::Of(Primitive::SByte), std::int8_t{-5})
        .Add("short", MemberType::Of(Primitive::Int16), std::int16_t{-300})
        .Add("ushort", MemberType::Of(Primitive::UInt16), std::uint16_t{60000})
        .Add("uint", MemberType::Of(Primitive::UInt32), std::uint32_t{4000000000u})
        .Add("long", MemberType::Of(Primitive::Int64), std::int64_t{-1} << 40)
        .Add("ulong", MemberType::Of(Primitive::UInt64), ~std::uint64_t{0})
        .Add("single", MemberType::Of(Primitive::Single), 0.1f)
        .Add("double", MemberType::Of(Primitive::Double), -1e300)
        .Add("letter", MemberType::Of(Primitive::Char), Char{U'ж'})
        .Add("price", MemberType::Of(Primitive::Decimal), Decimal{"19.99"})
        .Add("when", MemberType::Of(Primitive::DateTime), StoredDateTime{638000000000000000, 2})
        .Add("wait", MemberType::Of(Primitive::TimeSpan), StoredTimeSpan{36000000000})
        .Add("title", MemberType::Text(), &g.AddString("Quillmoor"))
        .Add("characters", MemberType::System(list.className), &list)
        .Add("favourite", MemberType::Class("CharacterStats", "Game, Version=1.0.0.0"), &shared)
        .Add("grid", MemberType::ArrayOf(Primitive::Int16), &grid)
        .Add("texts", MemberType::TextArray(), &texts)
        .Add("mixed", MemberType::ObjectArray(), &mixed)
        .Add("nothing", MemberType::AnyObject(), Value{});
    g.root = &save;
    return g;
}

/// The same shape and values, comparing pointers by what they point at.
void ExpectSame(const Node& a, const Node& b, int depth = 0);

// The index tells which type the value holds, so an Int16 100 does not pass for an Int32 100. A
// failed assertion leaves just this helper; the caller goes on with the next value.
void ExpectSameValue(const Value& a, const Value& b, int depth) {
    ASSERT_EQ(a.index(), b.index());
    if (NodeOf(a) || NodeOf(b)) {
        ASSERT_TRUE(NodeOf(a) && NodeOf(b));
        // Shared nodes are compared again each time they are met, and the depth limit ends the
        // walk even if a graph loops. SaveLike needs depth 4 at most (list, items, shared, its
        // name), so it is compared in full.
        if (depth < 6) ExpectSame(*NodeOf(a), *NodeOf(b), depth + 1);
    } else {
        EXPECT_TRUE(a == b);
    }
}

void ExpectSame(const Node& a, const Node& b, int depth) {
    ASSERT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.className, b.className);
    EXPECT_EQ(a.library, b.library);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.lengths, b.lengths);
    EXPECT_TRUE(a.elementType == b.elementType);
    ASSERT_EQ(a.members.size(), b.members.size());
    for (size_t i = 0; i < a.members.size(); ++i) {
        EXPECT_EQ(a.members[i].name, b.members[i].name);
        EXPECT_TRUE(a.members[i].type == b.members[i].type) << a.members[i].name;
        ExpectSameValue(a.members[i].value, b.members[i].value, depth);
    }
    ASSERT_EQ(a.elements.size(), b.elements.size());
    for (size_t i = 0; i < a.elements.size(); ++i) ExpectSameValue(a.elements[i], b.elements[i], depth);
}

}  // namespace

TEST(ObjectGraph, ASaveShapedGraphSurvivesARoundTripWithItsSharingKept) {
    Graph original = SaveLike();
    std::vector<std::uint8_t> bytes = Write(original);
    Graph read = Read(bytes, kAny);
    ExpectSame(*original.root, *read.root);

    const Node& list = *NodeOf(read.root->Find("characters")->value);
    const Node& items = *NodeOf(list.Find("_items")->value);
    EXPECT_EQ(NodeOf(items.elements[0]), NodeOf(items.elements[2])) << "one object, stored once";
    EXPECT_EQ(NodeOf(items.elements[0]), NodeOf(read.root->Find("favourite")->value));
    EXPECT_EQ(*TextOf(NodeOf(read.root->Find("texts")->value)->elements[299]), "последний 最后");
    // Equal bytes also need the ids to be handed out in the same order on both writes.
    EXPECT_EQ(Write(read), bytes) << "writing what was read gives the same bytes";
}

TEST(ObjectGraph, TheWriterLaysOutRecordsAsTheFormatSays) {
    Graph g;
    Node& root = g.AddClass("Box", "Lib");
    root.Add("n", MemberType::Of(Primitive::Int32), std::int32_t{258}).Add("s", MemberType::Text(), &g.AddString("hi"));
    g.root = &root;
    // Ids follow the order of writing: root 1, library 2, text 3. After the two member names come
    // their type bytes, 0 for a primitive and 1 for a text, then the extra data that just the
    // primitive needs, 8 for Int32. The values follow in member order.
    Bytes expected;
    expected.Header(1)
        .B(12)
        .I(2)
        .S("Lib")  // the library, before the class that needs it
        .B(5)
        .I(1)
        .S("Box")
        .I(2)
        .S("n")
        .S("s")
        .B(0)
        .B(1)
        .B(8)
        .I(2)    // class with member names, types and library
        .I(258)  // the primitive inline
        .B(6)
        .I(3)
        .S("hi")  // the text inline, with an id of its own
        .B(11);
    EXPECT_EQ(Write(g), expected.data);
}

TEST(ObjectGraph, RecordsThatOurWriterDoesNotUseAreRead) {
    // An untyped class cannot announce its member types, so value is spelled out as record 8, type
    // 8 (Int32), 42. The records of kind 9 are references: next of object 1 names object 2, whose
    // next names object 3, and neither has been read at that point, so the reader has to resolve
    // them later.
    Bytes s;
    s.Header(1)
        .B(12)
        .I(10)
        .S("Lib")
        // An untyped class: every member is a record, primitives typed one by one; `next` refers forward.
        .B(3)
        .I(1)
        .S("Node")
        .I(4)
        .S("value")
        .S("next")
        .S("label")
        .S("when")
        .I(10)
        .B(8)
        .B(8)
        .I(42)
        .B(9)
        .I(2)
        .B(6)
        .I(5)
        .S("shared")
        .B(8)
        .B(13)
        .L(static_cast<std::int64_t>(0x4000000000000064))  // kind 1 (universal), 100 ticks
        // The object referred to: the same layout by id, the label a reference to the earlier text.
        .B(1)
        .I(2)
        .I(1)
        .B(8)
        .B(8)
        .I(43)
        .B(9)
        .I(3)
        .B(9)
        .I(5)
        .B(10)
        // A platform class without types; a library named inline before a jagged array of time-span arrays.
        .B(2)
        .I(3)
        .S("Holder")
        .I(2)
        .S("rows")
        .S("spans")
        .B(12)
        .I(11)
        .S("Other")
        .B(7)
        .I(6)
        .B(1)
        .I(1)
        .I(2)
        .B(7)
        .B(12)
        .B(15)
        .I(7)
        .I(2)
        .B(12)
        .L(10)
        .L(20)
        .B(8)
        .B(8)
        .I(43)
        .B(8)
        .B(8)
        .I(43)
        .B(11);
    Graph g = Read(s.data, kAny);
    const Node& first = *g.root;
    EXPECT_EQ(first.className, "Node");
    EXPECT_EQ(first.library, "Lib");
    EXPECT_EQ(std::get<std::int32_t>(first.Find("value")->value), 42);
    EXPECT_EQ(*TextOf(first.Find("label")->value), "shared");
    // The top two bits hold the kind and the other 62 the ticks: 0x4000000000000064 splits into 1
    // and 0x64, which is 100.
    EXPECT_EQ(std::get<StoredDateTime>(first.Find("when")->value), (StoredDateTime{100, 1}));
    const Node& second = *NodeOf(first.Find("next")->value);
    EXPECT_EQ(std::get<std::int32_t>(second.Find("value")->value), 43);
    // This compares text pointers, so two equal but separate texts would fail.
    EXPECT_EQ(TextOf(second.Find("label")->value), TextOf(first.Find("label")->value)) << "one shared text";
    const Node& holder = *NodeOf(second.Find("next")->value);
    EXPECT_EQ(holder.className, "Holder");
    const Node& rows = *NodeOf(holder.Find("rows")->value);
    ASSERT_EQ(rows.elements.size(), 2u);
    const Node& spans = *NodeOf(rows.elements[0]);
    EXPECT_EQ(std::get<StoredTimeSpan>(spans.elements[1]).ticks, 20);
    EXPECT_EQ(std::get<std::int32_t>(rows.elements[1]), 43) << "a primitive inside an array of objects";
    EXPECT_EQ(std::get<std::int32_t>(holder.Find("spans")->value), 43);

    // The null run fills slots 0 to 997, the text slot 998 and the single null slot 999, which
    // adds up to 1000. Nothing refers to the rectangular array that follows, but its lower bounds
    // must still be consumed, or the bytes after them would be misread.
    Bytes runs;
    runs.Header(1)
        .B(16)
        .I(1)
        .I(1000)
        .B(14)
        .I(998)
        .B(6)
        .I(2)
        .S("end")
        .B(10)
        .B(7)
        .I(3)
        .B(5)
        .I(2)
        .I(2)
        .I(2)
        .I(1)
        .I(1)
        .B(0)
        .B(8)  // a 2x2 rectangular array with lower bounds 1
        .I(1)
        .I(2)
        .I(3)
        .I(4)
        .B(11);
    Graph r = Read(runs.data, kAny);
    ASSERT_EQ(r.root->elements.size(), 1000u);
    EXPECT_EQ(*TextOf(r.root->elements[998]), "end");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(r.root->elements[500]));
}

TEST(ObjectGraph, BadStreamsAreRefusedWithWhereTheyWentWrong) {
    // The lambda returns by value, which copies the stream out of the temporary; a returned
    // reference would dangle.
    auto header = [] { return Bytes().Header(1); };
    struct Case {
        const char* what;
        Bytes stream;
        const char* says;
    };
    // says is a piece of the expected message, so a refusal for another reason does not count. The
    // huge counts have to be checked against the bytes that remain, as 0x7fffffff members cannot
    // fit in so short a stream. The null run offers 4 nulls to an array of 3 slots.
    Case cases[] = {
        {"empty", Bytes(), "ends inside"},
        {"not a header", Bytes().B(5), "header"},
        {"wrong version", Bytes().B(0).I(1).I(-1).I(2).I(0), "version"},
        {"no end", header().B(6).I(1).S("x"), "ends inside"},
        {"missing root", header().B(6).I(2).S("x").B(11), "root"},
        {"dangling reference", header().B(16).I(1).I(1).B(9).I(77).B(11), "never holds"},
        {"twice defined", header().B(6).I(1).S("x").B(6).I(1).S("y").B(11), "twice"},
        {"huge member count", header().B(2).I(1).S("C").I(0x7fffffff).B(11), "larger than the stream"},
        {"huge primitive array", header().B(15).I(1).I(0x7fffffff).B(9).B(11), "larger than the stream"},
        {"negative length", header().B(16).I(1).I(-1).B(11), "negative"},
        {"null run too long", header().B(16).I(1).I(3).B(13).B(4).B(11), "does not fit"},
        {"rank too big", header().B(7).I(1).B(2).I(1000).B(11), "rank"},
        {"unknown record", header().B(21).B(11), "record kind 21"},
        {"layout not there", header().B(1).I(1).I(9).B(11), "layout"},
        {"library not named", header().B(3).I(1).S("C").I(0).I(4).B(11), "library 4"},
        {"stray null", header().B(10).B(11), "outside any object"},
        {"overlong text length", header().B(6).I(1).B(0xff).B(0xff).B(0xff).B(0xff).B(0xff).B(1), "five bytes"},
    };
    for (const Case& c : cases) {
        try {
            Read(c.stream.data, kAny);
            ADD_FAILURE() << c.what << " was read";
        } catch (const FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.what << ": " << e.what();
        }
    }

    Bytes deep = header();
    // Each array holds the next as its one element and a null closes the last, so the stream is
    // well formed and just its 200 levels can be the reason for the refusal.
    for (int i = 0; i < 200; ++i) deep.B(16).I(i + 1).I(1);
    deep.B(10).B(11);
    EXPECT_THROW(Read(deep.data, kAny), FormatError) << "records nested without end";

    // Libraries named one after another before a value are a flat run, however long, not a nesting.
    Bytes named = header().B(16).I(1).I(1);
    // Ids start at 10 to stay clear of the array (1) and the text (2). A reader that called itself
    // for each library would need a million stack frames here.
    for (int i = 0; i < 1'000'000; ++i) named.B(12).I(i + 10).S("");
    named.B(6).I(2).S("x").B(11);
    Graph flat = Read(named.data, kAny);
    ASSERT_NE(flat.root, nullptr);
    ASSERT_EQ(flat.root->elements.size(), 1u);
    const std::string* text = TextOf(flat.root->elements[0]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(*text, "x");

    std::vector<std::uint8_t> save = Write(SaveLike());
    try {
        Read(save, [](std::string_view name) { return name != "CharacterStats"; });
        ADD_FAILURE() << "an unknown class was made";
    } catch (const FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("CharacterStats, which is not one of ours"), std::string::npos);
    }
}

TEST(ObjectGraph, EveryTruncationAndManyMutationsFailCleanly) {
    const std::vector<std::uint8_t> save = Write(SaveLike());
    // n stops one short of the full size, so the longest cut lacks just the one-byte end record
    // and must still be refused.
    for (size_t n = 0; n < save.size(); ++n) {
        std::vector<std::uint8_t> cut(save.begin(), save.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(Read(cut, kAny), FormatError) << "cut at " << n;
    }
    // A changed byte either still reads or is refused; the sanitizer build shows that nothing is touched wrongly.
    for (size_t i = 0; i < save.size(); ++i)
        for (std::uint8_t b :
             {std::uint8_t{0}, std::uint8_t{0x7f}, std::uint8_t{0xff}, static_cast<std::uint8_t>(save[i] + 1)}) {
            // Starts from the untouched save each time, so at most one byte differs; the fourth
            // value wraps from 255 to 0.
            std::vector<std::uint8_t> changed = save;
            changed[i] = b;
            try {
                // The result is dropped because either outcome passes; an exception of another
                // type would escape and fail the test.
                Read(changed, kAny);
            } catch (const FormatError&) {
            }
        }
}
