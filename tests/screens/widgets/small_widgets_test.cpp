/*
 * Exercises small interface components one at a time: text shown through a format, a picture
 * chosen by platform, a link, and a graphic that takes presses without being drawn. Most checks
 * follow directly on a call or on adding the component, with no frame run by the test. Log capture
 * and a replaced link opener let the tests see effects that would otherwise leave the program.
 */
#include <gtest/gtest.h>

#include "../../platform/storage/log_capture.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_mesh.h"
#include "screens/widgets/formatted_text.h"
#include "screens/widgets/link.h"
#include "screens/widgets/non_drawing_graphic.h"
#include "screens/widgets/platform_image_source.h"
#include "widget_scene.h"

namespace {

class SmallWidgetTest : public WidgetScene {};

TEST_F(SmallWidgetTest, AFormattedTextShowsItsValueThroughItsFormat) {
    struct Case {
        const char* format;
        float number;
        const char* shown;
    } cases[] = {
        {"{0}", 3, "3"}, {"{0:N0}", 12345.6f, "12,346"}, {"x{0:0.0}", 1.25f, "x1.3"}, {"{0:F2} s", 2, "2.00 s"}};
    GameObject& object = ui.Element("field", Vec2(0), Vec2(40, 10)).gameObject();
    auto& text = object.AddComponent<FormattedText>();
    for (const Case& c : cases) {
        text.format = c.format;
        text.SetNumber(c.number);
        EXPECT_EQ(text.GetText(), c.shown) << c.format;
    }
    text.format = "{0} rows";
    text.SetValue(std::string("ten"));
    EXPECT_EQ(text.GetText(), "ten rows");
}

TEST_F(SmallWidgetTest, ABadFormatIsLoggedWithTheObjectAndLeavesTheText) {
    GameObject& object = ui.Element("field", Vec2(0), Vec2(40, 10)).gameObject();
    auto& text = object.AddComponent<FormattedText>();
    text.SetText("before");
    // The format asks for a second value while SetNumber hands over one, so it cannot be filled
    // in.
    text.format = "{1}";
    LogCapture log;
    text.SetNumber(2);
    EXPECT_EQ(text.GetText(), "before");
    EXPECT_TRUE(log.Has(LogKind::Error, {"FormattedText at ", "field"}));
}

TEST_F(SmallWidgetTest, APlatformImageTakesTheFirstPictureForTheRunningDevice) {
    auto picture = [](const char* name) {
        auto s = std::make_shared<UiSprite>();
        s->name = name;
        return s;
    };
    // The other platform is picked to differ from the one the test runs on, so the same cases hold
    // on any device.
    RuntimePlatform running = CurrentRuntimePlatform();
    RuntimePlatform other =
        running == RuntimePlatform::Android ? RuntimePlatform::IPhonePlayer : RuntimePlatform::Android;
    auto own = picture("designer"), mine = picture("mine"), second = picture("second"), theirs = picture("theirs");

    auto make = [&](std::vector<PlatformImageSource::PlatformSprite> list) -> UiImage& {
        GameObject& object = ui.Panel("badge", Vec2(0), Vec2(10, 10)).gameObject();
        UiImage& image = *object.GetComponent<UiImage>();
        // The designer's picture is in place before the source component is added, because the
        // source makes its choice while it is being added and leaves this picture when no entry
        // fits.
        image.sprite = own;
        Add<PlatformImageSource>(object, [&](PlatformImageSource& p) { p.platforms = std::move(list); });
        return image;
    };
    // Two entries name the running platform and the earlier one wins. Pictures are compared by
    // pointer, so equal contents would not be enough.
    EXPECT_EQ(make({{other, theirs}, {running, mine}, {running, second}}).sprite, mine);
    EXPECT_EQ(make({{other, theirs}}).sprite, own) << "no entry for this device keeps the designer's picture";
}

TEST_F(SmallWidgetTest, ALinkLogsTheAddressAndHandsItToTheBrowser) {
    std::vector<std::string> opened;
    Link::SetOpener([&](const std::string& url) { opened.push_back(url); });
    auto& link = Add<Link>(GameObject::Create("privacy"), [](Link& l) { l.url = "http://127.0.0.1/privacy"; });
    LogCapture log;
    link.OpenUrl();
    // The opener is shared by all links and refers to a local vector, so it is cleared before the
    // test ends.
    Link::SetOpener({});
    EXPECT_TRUE(log.Has(LogKind::Info, {"open url: http://127.0.0.1/privacy"}));
    EXPECT_EQ(opened, std::vector<std::string>{"http://127.0.0.1/privacy"});
}

TEST_F(SmallWidgetTest, ANonDrawingGraphicDrawsNothingAndStillTakesPresses) {
    RectTransform& rect = ui.Element("skip", Vec2(0), Vec2(200, 100));
    auto& area = rect.gameObject().AddComponent<NonDrawingGraphic>();
    int clicks = 0;
    rect.gameObject().AddComponent<Button>().clicked.Add(nullptr, [&] { ++clicks; });
    UiMesh mesh;
    // The mesh starts with a quad in it, so BuildMesh has to empty it: merely adding nothing would
    // fail the checks.
    mesh.Quad(Rect{Vec2(0), Vec2(1)}, Rect{Vec2(0), Vec2(1)}, Color());
    area.BuildMesh(mesh, 4);
    EXPECT_TRUE(mesh.vertices.empty());
    EXPECT_TRUE(mesh.indices.empty());
    // The press lands near a corner, which shows that the area takes presses away from its centre
    // too.
    ui.Click(ui.Pixel(rect, Vec2(0.9f, 0.1f)));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
