/*
 * Loads templates and scenes from YAML text and checks the objects, references, hooks and errors
 * that come of it. The probe types describe their fields, properties and actions by name, and
 * content uses those names. ContentTest registers them and installs a reader that serves documents
 * from a map before falling back to test files. Components write their hooks into one shared
 * journal, which shows what ran and in what order. SceneLoading adds a world that loads its scenes
 * through Content, with a first scene already running.
 */
#include "platform/scene/content.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/physics/layers.h"
#include "platform/scene/calls.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

// Content names types by their plain names, so the probes of this file stand outside any namespace.

std::vector<std::string> probeJournal;

/// A way of walking, held by pointer as game code holds strategies.
class ProbeGait {
public:
    // Makes the class polymorphic, which the dynamic_cast checks below need to tell a ProbeStride
    // from a plain gait.
    virtual ~ProbeGait() = default;
    static void Describe(Type<ProbeGait>& type) { type.Field("speed", &ProbeGait::speed); }
    float speed = 1;
};

class ProbeStride : public ProbeGait {
public:
    // Naming the base lets content set its fields too, such as speed on a ProbeStride, and lets a
    // ProbeStride stand where a ProbeGait is wanted.
    static void Describe(Type<ProbeStride>& type) {
        type.Base<ProbeGait>().Field("length", &ProbeStride::length).Field("anchor", &ProbeStride::anchor);
    }
    float length = 0;
    Ref<GameObject> anchor;
};

/// A described plain class that is no gait.
struct ProbeOther {
    // Registered like the gaits but without their base, so naming it as a gait must be refused
    // even though the type is known.
    static void Describe(Type<ProbeOther>& type) { type.Field("x", &ProbeOther::x); }
    int x = 0;
};

/// A component with one field of each kind that content writes.
class ProbeGauge : public Component {
public:
    // The strings are the names that content writes. A field is reached through its member, the
    // property goes through a getter and a setter, and an action is called by a binding such as
    // "ProbeGauge.Fill". Aim serves as both setter and action.
    static void Describe(Type<ProbeGauge>& type) {
        type.Base<Component>()
            .Field("amount", &ProbeGauge::amount)
            .Field("count", &ProbeGauge::count)
            .Field("label", &ProbeGauge::label)
            .Field("watched", &ProbeGauge::watched)
            .Field("partner", &ProbeGauge::partner)
            .Field("elsewhere", &ProbeGauge::elsewhere)
            .Field("onEmpty", &ProbeGauge::onEmpty)
            .Field("gait", &ProbeGauge::gait)
            .Property("aim", &ProbeGauge::aim, &ProbeGauge::Aim)
            .Action("Fill", &ProbeGauge::Fill)
            .Action("Reset", &ProbeGauge::Reset)
            .Action("Aim", &ProbeGauge::Aim);
    }
    // Adds to the count, so that the order and number of calls can be read from it.
    void Fill(int more) { count += more; }
    void Reset() { count = 0; }
    Ref<GameObject> aim() const { return aimed; }
    void Aim(Ref<GameObject> at) { aimed = at; }

    float amount = 0;
    int count = 0;
    std::string label;
    // The tests point watched and partner mostly at objects within the tree and elsewhere at one
    // outside it, to tell repointed references from kept ones.
    Ref<GameObject> watched;
    Ref<ProbeGauge> partner;
    Ref<GameObject> elsewhere;
    Calls onEmpty;
    std::shared_ptr<ProbeGait> gait;
    // Described only through the property aim, so a value here shows that the setter ran.
    Ref<GameObject> aimed;
};

/// Writes every hook it gets into the journal as "label:Hook".
class ProbeLog : public Component {
public:
    static void Describe(Type<ProbeLog>& type) { type.Field("label", &ProbeLog::label); }
    std::string label = "?";
    void Created() override { probeJournal.push_back(label + ":Created"); }
    void Enabled() override { probeJournal.push_back(label + ":Enabled"); }
    void Frame() override { probeJournal.push_back(label + ":Frame"); }
    void Destroyed() override { probeJournal.push_back(label + ":Destroyed"); }
};

/// A scene controller: wakes before and after the rest of its scene.
class ProbeDirector : public Component {
public:
    static void Describe(Type<ProbeDirector>& type) { type.Field("first", &ProbeDirector::first); }
    Ref<GameObject> first;
    // Makes SceneWaking run before the other components of the scene are created and this one's
    // Created after them, wherever it stands in the document.
    bool controlsScene() const override { return true; }
    void SceneWaking() override { probeJournal.push_back("director:SceneWaking"); }
    void Created() override {
        // Records whether the reference was already filled in when the hook ran.
        probeJournal.push_back(std::string("director:Created, first ") + (first ? "set" : "empty"));
    }
};

namespace {

class ContentTest : public ::testing::Test {
protected:
    // The types must be registered before a document names them, and layer 8 needs its name for
    // content that writes "enemies".
    void SetUp() override {
        probeJournal.clear();
        TypeOf<ProbeGauge>();
        TypeOf<ProbeLog>();
        TypeOf<ProbeDirector>();
        TypeOf<ProbeStride>();
        TypeOf<ProbeOther>();
        Layers::Define(8, "enemies");
        // Paths arrive complete, such as "templates/a.yaml". Documents in the map win over files
        // of the same path, and an empty result means that there is none. Every request is
        // counted, so a test can prove that a template was read just once.
        Content::SetReader([this](const std::string& path) -> std::optional<std::string> {
            ++reads[path];
            if (auto it = docs.find(path); it != docs.end()) return it->second;
            return Content::FolderReader(QM_TEST_DATA "/content")(path);
        });
    }
    // The reader holds a pointer to this fixture, so it must be taken out before the fixture goes
    // away.
    void TearDown() override { Content::SetReader({}); }

    static ProbeGauge& GaugeOf(const GameObject& object, size_t nth = 0) {
        std::vector<ProbeGauge*> gauges;
        object.GetComponents(gauges);
        EXPECT_LT(nth, gauges.size()) << object.name;
        // The check above only records a failure; at() then throws for a missing gauge instead of
        // reading past the end.
        return *gauges.at(nth);
    }
    static GameObject& At(const GameObject& root, std::string_view path) {
        Transform* found = root.transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->gameObject();
    }

    // A new world for each test, so templates loaded by one test are not found by the next.
    World world;
    std::map<std::string, std::string> docs;
    std::map<std::string, int> reads;
};

TEST_F(ContentTest, FromChainStartsFromACopyOfTheBaseAndOverridesIt) {
    GameObject& bandit = Content::Template("templates/enemies/bandit");
    EXPECT_EQ(bandit.name, "bandit") << "named after its asset unless the document names it";
    EXPECT_EQ(bandit.tag(), "Enemy");
    // Two gauges come from the base and the third from the bandit's own new label.
    ASSERT_EQ(bandit.components().size(), 3u);
    ProbeGauge& first = GaugeOf(bandit, 0);
    EXPECT_EQ(first.amount, 5) << "overridden";
    EXPECT_EQ(first.count, 2) << "kept from the base, field by field";
    EXPECT_EQ(first.label, "walker");
    EXPECT_EQ(first.watched.get(), &At(bandit, "view/standing")) << "a reference of the base points into the copy";
    EXPECT_EQ(GaugeOf(bandit, 1).label, "second");
    EXPECT_EQ(GaugeOf(bandit, 1).count, 9) << "a labelled component overrides the base's of that label";
    EXPECT_EQ(GaugeOf(bandit, 2).label, "third") << "a new label adds a component";
    EXPECT_FALSE(At(bandit, "view/standing").activeSelf());
    EXPECT_EQ(At(bandit, "view/standing").transform().localPosition(), Vec3(0, 1, 0));
    EXPECT_NEAR(At(bandit, "view/down").transform().localEulerAngles().x, 30, 1e-3);
    EXPECT_EQ(At(bandit, "hat").transform().localPosition(), Vec3(0, 2, 0));

    GameObject& walker = Content::Template("templates/enemies/walker");
    EXPECT_EQ(GaugeOf(walker).amount, 1) << "the base itself is untouched";
    EXPECT_TRUE(At(walker, "view/standing").activeSelf());
    // The bandit already loaded the walker as its base, so asking for it by name adds no second
    // read.
    EXPECT_EQ(reads["templates/enemies/walker.yaml"], 1) << "a template loads once";

    GameObject& boss = Content::Template("templates/enemies/boss");
    EXPECT_EQ(boss.name, "big bandit");
    EXPECT_EQ(boss.layer(), 8);
    EXPECT_EQ(boss.transform().localScale(), Vec3(2));
    // The boss doesn't set the amount itself: 5 is the bandit's value, which had replaced the
    // walker's 1.
    EXPECT_EQ(GaugeOf(boss).amount, 5) << "through two bases";
    EXPECT_FALSE(At(boss, "view/standing").activeSelf());
    GameObject& loot = At(boss, "loot");
    EXPECT_EQ(loot.transform().localScale(), Vec3(1, 0.5f, 1)) << "a child takes a base of its own";
    EXPECT_EQ(loot.transform().localPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(GaugeOf(loot).label, "crate");
    EXPECT_EQ(GaugeOf(loot).count, 40);
    // A path in a base counts from that base's own root. Taken from the boss's root instead, '/'
    // would have given the boss's gauge.
    EXPECT_EQ(GaugeOf(loot).partner.get(), &GaugeOf(loot)) << "the crate's '/' is the crate";
}

TEST_F(ContentTest, FromLoopIsRefusedNamingTheChain) {
    docs["templates/a.yaml"] = "from: templates/b\n";
    docs["templates/b.yaml"] = "name: b\nfrom: templates/c\n";
    docs["templates/c.yaml"] = "components: {}\n\nfrom: templates/a\n";
    docs["templates/self.yaml"] = "from: templates/self\n";
    try {
        Content::Template("templates/a");
        FAIL() << "a loop loads";
    } catch (const ContentError& error) {
        // The error stands where the loop closes: at the from line of the last document, not in
        // the one that was asked for. That line is the third because the blank one counts.
        EXPECT_EQ(error.file(), "templates/c.yaml");
        EXPECT_EQ(error.line(), 3);
        EXPECT_NE(std::string(error.what()).find("templates/a -> templates/b -> templates/c -> templates/a"),
                  std::string::npos)
            << error.what();
    }
    try {
        Content::Template("templates/self");
        FAIL() << "a loop loads";
    } catch (const ContentError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "templates/self.yaml:1: templates that take one another as a base: "
                  "templates/self -> templates/self");
    }
    // None of the half-read templates may stay behind, or a later request would find an incomplete
    // one.
    EXPECT_TRUE(world.templates().roots().empty());
}

// Unlike a chain of bases, a circle of references is allowed. Each name leads to the one template
// object, even while that template is still being read.
TEST_F(ContentTest, TemplatesCanNameThemselvesAndOneAnother) {
    docs["templates/splitter.yaml"] =
        "components:\n  ProbeGauge: {elsewhere: templates/splitter, watched: templates/shard, partner: "
        "templates/shard}";
    docs["templates/shard.yaml"] = "components:\n  ProbeGauge: {elsewhere: templates/splitter}";
    GameObject& splitter = Content::Template("templates/splitter");
    GameObject& shard = Content::Template("templates/shard");
    EXPECT_EQ(GaugeOf(splitter).elsewhere.get(), &splitter);
    EXPECT_EQ(GaugeOf(splitter).watched.get(), &shard);
    // A reference typed as a component takes the component of that type from the object that is
    // named.
    EXPECT_EQ(GaugeOf(splitter).partner.get(), &GaugeOf(shard));
    EXPECT_EQ(GaugeOf(shard).elsewhere.get(), &splitter);
}

TEST_F(ContentTest, BadContentIsAContentErrorAtItsLine) {
    struct Case {
        const char* text;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"name: x\ncomponents: [unclosed\n", 3, ""},  // yaml-cpp reports the end of the flow sequence
        {"name: x\n  bad: indentation\n", 2, ""},
        {"colour: red\n", 1, "unknown key colour"},
        {"components:\n  Nope: {}\n", 2, "unknown component type Nope"},
        {"components:\n  ProbeStride: {}\n", 2, "ProbeStride is not a component"},
        {"components:\n  ProbeGauge: {nope: 1}\n", 2, "ProbeGauge has no field nope"},
        {"components:\n  ProbeGauge:\n    count: lots\n", 3, "expected a number"},
        {"components:\n  ProbeGauge:\n    count: 1.5\n", 3, "whole number"},
        {"components:\n  ProbeGauge:\n\n    watched: /missing\n", 4, "nothing is at /missing"},
        {"children:\n  child: {}\ncomponents:\n  ProbeGauge: {partner: /child}\n", 4, "/child has no ProbeGauge"},
        {"from: templates/none\n", 1, "there is no template templates/none"},
        {"components:\n  ProbeGauge: {elsewhere: templates/none}\n", 2, "there is no template templates/none"},
        {"children:\n  view/standing: {}\n", 2, "there is no child view/standing"},
        {"layer: nowhere\n", 1, "unknown layer nowhere"},
        {"layer: 40\n", 1, "not in 0..31"},
        {"scale: [1, 2]\n", 1, "expected a list of 3 numbers"},
        {"components:\n  ProbeGauge:\n    onEmpty: [{target: /, call: ProbeGauge.Explode}]\n", 3,
         "ProbeGauge has no action Explode"},
        {"components:\n  ProbeGauge:\n    onEmpty:\n      - {target: /, call: Nope.Fill, argument: 1}\n", 4,
         "unknown component type Nope"},
        {"components:\n  ProbeGauge:\n    onEmpty: [{target: /, call: ProbeGauge.Fill}]\n", 3, "needs an argument"},
        {"children:\n  c: {}\ncomponents:\n  ProbeGauge:\n    onEmpty: [{target: /c, call: ProbeGauge.Reset}]\n", 5,
         "/c has no ProbeGauge"},
        {"components:\n  ProbeGauge:\n    gait: {type: Nope}\n", 3, "unknown type Nope"},
        {"components:\n  ProbeGauge:\n    gait: {type: ProbeOther}\n", 3, "unknown type ProbeOther"},
        {"components:\n  ProbeGauge:\n    gait: {type: ProbeStride, stride: 2}\n", 3,
         "ProbeStride has no field stride"},
        {"children:\n  - a\n", 2, "expected a map from child name"},
        {"name: x\nchildren:\n  a: &a {children: {b: *a}}\n", 3, "an alias stands inside the node that it names"},
        {"components:\n  ProbeGauge:\n    onEmpty: &calls [*calls]\n", 3, "an alias stands inside"},
    };
    for (const Case& c : cases) {
        docs["templates/bad.yaml"] = c.text;
        // While it lives, templates go into this world instead of the fixture's. It ends with each
        // pass, so the same path can be loaded again with the next text.
        World own;  // so that a case that wrongly loads is not kept for the next
        try {
            Content::Template("templates/bad");
            ADD_FAILURE() << "loaded: " << c.text;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file(), "templates/bad.yaml") << c.text;
            EXPECT_EQ(error.line(), c.line) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        EXPECT_TRUE(own.templates().roots().empty()) << "nothing of a refused document is kept: " << c.text;
    }

    // The first object is valid and the second is not, so this shows that objects built before the
    // error are removed as well.
    docs["scenes/broken.yaml"] = "objects:\n  a: {components: {ProbeLog: {label: a}}}\n  b: {colour: red}\n";
    EXPECT_THROW(Content::BuildScene("missing", world.activeScene()), ContentError);
    EXPECT_THROW(Content::BuildScene("broken", world.activeScene()), ContentError);
    EXPECT_TRUE(world.activeScene().roots().empty());
    EXPECT_TRUE(probeJournal.empty()) << "no hook ran for a scene that failed to build";
}

TEST_F(ContentTest, TemplatesGetNoHooksAndNoTagFindsThem) {
    // The word after the type name is a label, which lets one object hold two components of the
    // same type.
    docs["templates/sentry.yaml"] =
        "tag: Sentry\ncomponents:\n  ProbeLog: {label: sentry}\n  ProbeLog off: {label: off, enabled: false}\n";
    GameObject& sentry = Content::Template("templates/sentry");
    EXPECT_TRUE(sentry.isTemplate());
    // A frame passes to show that the hooks are not merely late.
    world.Frame(1 / 60.0f);
    EXPECT_TRUE(probeJournal.empty());
    EXPECT_EQ(GameObject::FindWithTag("Sentry"), nullptr);
    EXPECT_EQ(&Content::Template("templates/sentry"), &sentry);
    EXPECT_EQ(reads["templates/sentry.yaml"], 1);

    GameObject& copy = Content::Instantiate(sentry);
    EXPECT_EQ(copy.name, "sentry(Clone)");
    // The hooks have run by the time Instantiate returns. The disabled component is created but
    // gets no Enabled.
    EXPECT_EQ(probeJournal, (std::vector<std::string>{"sentry:Created", "sentry:Enabled", "off:Created"}));
    EXPECT_EQ(GameObject::FindWithTag("Sentry"), &copy);
}

// References into the copied tree must lead to the copy's own parts, and those leading out of it
// must stay. This covers plain fields, component references, bindings, and a reference inside an
// object held by pointer.
TEST_F(ContentTest, InstantiationRepointsReferencesInsideTheTree) {
    // An empty document is a valid template: an object with no more than its name.
    docs["templates/marker.yaml"] = "";
    docs["templates/turret.yaml"] = R"(
components:
  ProbeGauge:
    watched: /barrel
    partner: /barrel
    elsewhere: templates/marker
    onEmpty: [{target: /barrel, call: ProbeGauge.Fill, argument: 3}]
    gait: {type: ProbeStride, length: 2, speed: 4, anchor: /barrel}
children:
  barrel:
    position: [0, 0, 1]
    components: {ProbeGauge: {label: barrel}}
)";
    GameObject& turret = Content::Template("templates/turret");
    GameObject& barrel = At(turret, "barrel");
    GameObject& marker = Content::Template("templates/marker");
    ProbeGauge& original = GaugeOf(turret);
    ASSERT_EQ(original.watched.get(), &barrel);
    auto* stride = dynamic_cast<ProbeStride*>(original.gait.get());
    ASSERT_NE(stride, nullptr);
    EXPECT_EQ(stride->length, 2);
    EXPECT_EQ(stride->speed, 4) << "a field of the base class";

    GameObject& copy = Content::Instantiate(turret, Vec3(5, 0, 0), Math::Euler({0, 90, 0}));
    GameObject& copiedBarrel = At(copy, "barrel");
    ProbeGauge& gauge = GaugeOf(copy);
    EXPECT_EQ(gauge.watched.get(), &copiedBarrel);
    EXPECT_EQ(gauge.partner.get(), &GaugeOf(copiedBarrel));
    EXPECT_EQ(gauge.elsewhere.get(), &marker) << "a reference outside the tree stays";
    // The gait is copied as well, not shared. Otherwise turning its anchor towards the copy would
    // change the template's too.
    EXPECT_EQ(dynamic_cast<ProbeStride&>(*gauge.gait).anchor.get(), &copiedBarrel);
    EXPECT_EQ(stride->anchor.get(), &barrel) << "the template keeps its own";
    // The barrel sits 1 unit along z; the 90 degree turn brings that to x, and 5 + 1 = 6.
    EXPECT_NEAR(copiedBarrel.transform().position().x, 6, 1e-5) << "placed at the given world position";

    gauge.onEmpty.Invoke();
    EXPECT_EQ(GaugeOf(copiedBarrel).count, 3) << "the binding reaches the copy";
    EXPECT_EQ(GaugeOf(barrel).count, 0);
    // Printed paths start at the object's root name, while the document counted from the template
    // itself and wrote /barrel.
    EXPECT_EQ(Codec<Calls>::Print(original.onEmpty), "[{target: /turret/barrel, call: ProbeGauge.Fill, argument: 3}]");
}

TEST_F(ContentTest, APropertyOrActionGetsAReferenceOnceTheDocumentIsWhole) {
    // The aim is named before the children are listed, so the bow doesn't exist yet when the line
    // is read. The setter has to wait for the whole document.
    docs["templates/archer.yaml"] = "components:\n  ProbeGauge: {aim: /bow}\nchildren:\n  bow: {}\n";
    GameObject& archer = Content::Template("templates/archer");
    EXPECT_EQ(GaugeOf(archer).aimed.get(), &At(archer, "bow")) << "set through the property";

    // The drive tool calls an action so, with the paths of the live scene.
    GameObject& target = GameObject::Create("target");
    ProbeGauge& gauge = GameObject::Create("archer").AddComponent<ProbeGauge>();
    // Outside a document the caller says how paths are looked up and must run the deferred work
    // itself.
    ReadContext ctx;
    ctx.findInDocument = [](std::string_view path) { return GameObject::Find(path); };
    TypeOf<ProbeGauge>().FindAction("Aim")->invoke(&gauge, YAML::Node("/target"), ctx);
    // Carries out what invoke put off; the aim is checked only after this.
    ctx.RunDeferred();
    EXPECT_EQ(gauge.aimed.get(), &target);
}

TEST_F(ContentTest, APlainClassIsMadeByItsName) {
    std::shared_ptr<ProbeGait> gait = MakeByName<ProbeGait>("ProbeStride");
    ASSERT_NE(gait, nullptr);
    EXPECT_NE(dynamic_cast<ProbeStride*>(gait.get()), nullptr);
    EXPECT_EQ(gait->speed, 1) << "made fresh, with its defaults";
    // A name that doesn't fit gives null and no exception, whether the type is unrelated, a
    // component or unknown.
    EXPECT_EQ(MakeByName<ProbeGait>("ProbeOther"), nullptr) << "not a gait";
    EXPECT_EQ(MakeByName<ProbeGait>("ProbeGauge"), nullptr) << "a component";
    EXPECT_EQ(MakeByName<ProbeGait>("Nope"), nullptr);
}

TEST_F(ContentTest, InstantiatingALiveObject) {
    GameObject& ship = GameObject::Create("ship");
    ship.transform().SetLocalPosition({1, 2, 3});
    GameObject& gun = GameObject::Create("gun", &ship.transform());
    GameObject& outside = GameObject::Create("outside");
    auto& gauge = ship.AddComponent<ProbeGauge>();
    gauge.count = 7;
    gauge.watched = &gun;
    gauge.elsewhere = &outside;
    auto& log = gun.AddComponent<ProbeLog>();
    log.label = "gun";
    log.SetEnabled(false);
    gun.SetTag("Gun");
    // Lets the originals get their hooks now, so that the cleared journal holds only those of the
    // copy.
    world.Frame(1 / 60.0f);
    probeJournal.clear();

    // Given a component, Instantiate copies its whole object with the children and returns the
    // matching component of the copy.
    ProbeGauge& copied = Content::Instantiate(gauge);
    GameObject& copy = copied.gameObject();
    EXPECT_EQ(copy.name, "ship(Clone)");
    EXPECT_EQ(copy.transform().localPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(copied.count, 7);
    EXPECT_EQ(copied.watched.get(), &At(copy, "gun"));
    EXPECT_EQ(copied.elsewhere.get(), &outside);
    EXPECT_FALSE(At(copy, "gun").GetComponent<ProbeLog>()->enabled());
    EXPECT_EQ(At(copy, "gun").tag(), "Gun");
    EXPECT_EQ(probeJournal, (std::vector<std::string>{"gun:Created"})) << "a disabled copy is created, not enabled";

    // Under an inactive parent the copy waits for its first activation.
    GameObject& hangar = GameObject::Create("hangar");
    hangar.SetActive(false);
    probeJournal.clear();
    GameObject& parked = Content::Instantiate(ship, &hangar.transform());
    // Switching the component on under an inactive parent must not run a hook yet; both hooks
    // follow once the hangar is activated.
    At(parked, "gun").GetComponent<ProbeLog>()->SetEnabled(true);
    EXPECT_EQ(parked.transform().parent(), &hangar.transform());
    EXPECT_TRUE(probeJournal.empty());
    hangar.SetActive(true);
    EXPECT_EQ(probeJournal, (std::vector<std::string>{"gun:Created", "gun:Enabled"}));
}

TEST_F(ContentTest, BindingsRunInOrderAndSkipATargetThatHasGone) {
    docs["templates/panel.yaml"] = R"(
components:
  ProbeGauge:
    onEmpty:
      - {target: /door, call: ProbeGauge.Fill, argument: 2}
      - {target: /door, call: ProbeGauge.Reset}
      - {target: /door, call: ProbeGauge.Fill, argument: 5}
children:
  door: {components: {ProbeGauge: {}}}
)";
    GameObject& panel = Content::Instantiate(Content::Template("templates/panel"));
    GameObject& door = At(panel, "door");
    GaugeOf(panel).onEmpty.Invoke();
    // 2, then reset to 0, then 5. Without the reset it would be 7, and with the reset last 0.
    EXPECT_EQ(GaugeOf(door).count, 5);

    std::vector<std::string> errors;
    Log::onMessage().Add(&panel, [&](const std::string& text, const std::string&, LogKind kind) {
        if (kind == LogKind::Error) errors.push_back(text);
    });
    Destroy(door);
    // Destroy takes effect with the frame, so one has to pass before the target is really gone.
    world.Frame(1 / 60.0f);
    Log::SetEcho(false);
    EXPECT_NO_THROW(GaugeOf(panel).onEmpty.Invoke());
    Log::SetEcho(true);
    // One error for each of the three bindings: a missing target doesn't stop those after it.
    EXPECT_EQ(errors.size(), 3u);
}

class SceneLoading : public ContentTest {
protected:
    // The base set-up comes first, since loading a scene needs its reader and types. LoadScene
    // only asks for the load and Frame carries it out. The keeper is then taken out of the scene
    // so that it outlives it, and the journal is cleared of these first hooks.
    void SetUp() override {
        ContentTest::SetUp();
        Content::Install(world);
        docs["scenes/first.yaml"] = R"(
objects:
  keeper: {components: {ProbeLog: {label: keeper}}}
  plain: {components: {ProbeLog: {label: plain}}}
)";
        // The controller stands on the last root and still brackets the scene.
        docs["scenes/second.yaml"] = R"(
objects:
  - name: a
    components: {ProbeLog: {label: a}}
  - name: boss
    components: {ProbeDirector: {first: /a}}
)";
        world.LoadScene("first");
        world.Frame(1 / 60.0f);
        DontDestroyOnLoad(*GameObject::Find("keeper"));
        probeJournal.clear();
    }
};

TEST_F(SceneLoading, LoadTakesEffectAtTheEndOfTheFrame) {
    EXPECT_EQ(world.activeScene().name(), "first");
    world.LoadScene("second");
    EXPECT_NE(GameObject::Find("plain"), nullptr) << "the load waits for the end of the frame";
    world.Frame(1 / 60.0f);
    EXPECT_EQ(world.activeScene().name(), "second");
    EXPECT_EQ(GameObject::Find("plain"), nullptr);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_NE(GameObject::Find("boss"), nullptr);
    // The keeper still gets its frame, but there is no plain:Frame. The old scene goes before the
    // new one wakes, and the controller's Created comes last, when its reference to a is already
    // set.
    EXPECT_EQ(probeJournal, (std::vector<std::string>{"keeper:Frame", "plain:Destroyed", "director:SceneWaking",
                                                      "a:Created", "a:Enabled", "director:Created, first set"}))
        << "the outgoing scene gets no more frames";
}

TEST_F(SceneLoading, BackgroundLoadWaitsAtNineTenthsUntilAllowed) {
    std::shared_ptr<SceneLoad> load = world.LoadSceneInBackground("second");
    // Set before the first frame, so that the load can't finish on its own.
    load->allowActivation = false;
    for (int i = 0; i < 3; ++i) world.Frame(1 / 60.0f);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(world.activeScene().name(), "first");
    // One entry for each of the three frames, which shows that waiting doesn't hold up the running
    // scene.
    EXPECT_EQ(std::count(probeJournal.begin(), probeJournal.end(), "plain:Frame"), 3) << "the old scene plays on";
    load->allowActivation = true;
    world.Frame(1 / 60.0f);
    EXPECT_TRUE(load->isDone);
    EXPECT_FLOAT_EQ(load->progress, 1);
    EXPECT_EQ(world.activeScene().name(), "second");
}

}  // namespace

namespace {

TEST_F(SceneLoading, ASceneThatListsNoObjectsIsEmpty) {
    // An empty text, a lone comment, a missing list and an empty one must all mean the same. The
    // document changes with each pass, so the scene is read anew at every load.
    for (const char* text : {"{}\n", "", "# nothing here\n", "objects:\n", "objects: {}\n", "objects: []\n"}) {
        docs["scenes/bare.yaml"] = text;
        world.LoadScene("bare");
        EXPECT_NO_THROW(world.Frame(1 / 60.0f)) << '"' << text << '"';
        EXPECT_EQ(world.activeScene().name(), "bare");
        EXPECT_TRUE(world.activeScene().roots().empty()) << '"' << text << '"';
    }
}

}  // namespace
