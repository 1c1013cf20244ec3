// The consent state and its applicability check against a server on this machine (the answers, an error status,
// the time-out, the size cap, a frame never blocked), the shipped empty address, a reset of the preferences, the
// pop-up's answers, its translation table and the table reader.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <vector>

#include "loopback_server.h"
#include "platform/host/device_locale.h"
#include "screens/log_catcher.h"
#include "services/consent/csv_file_reader.h"
#include "services/consent/gdpr.h"
#include "services/consent/gdpr_consent_popup_window.h"
#include "services/consent/http_get.h"
#include "services/consent/localization_settings.h"
#include "services/service_overlay.h"
#include "services/web_page.h"
#include "services_kit.h"

namespace {

using namespace std::chrono_literals;

// Gdpr keeps its state in statics, so the fixture resets it before and after a test. The device
// locale is fixed to British English so that the pop-up's language does not depend on the machine.
class Consent : public ServicesWorld {
protected:
    Consent() {
        Gdpr::ResetForTests();
        DeviceLocale::Override({"en", "GB"});
    }
    ~Consent() override { Gdpr::ResetForTests(); }

    /// Frames until the applicability is known, at most `seconds` of real time.
    void RunUntilKnown(double seconds = 12) {
        // Real time is measured because the answer comes over a socket, which world time does not
        // wait for. The default of 12 s outlasts the 10 s that the check itself may take. Running
        // out of time is not reported here, so callers test IsInitialized or the stored value.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!Gdpr::IsInitialized() && std::chrono::steady_clock::now() < end) {
            Frame();
            std::this_thread::sleep_for(2ms);
        }
    }
    // Null as soon as the pop-up is answered, even though its object lives on under the same name
    // while it fades.
    static GdprConsentPopupWindow* Popup() { return UpNamed<GdprConsentPopupWindow>("consent popup(Clone)"); }
};

TEST_F(Consent, TheServicesAnswerIsStoredAndEveryFailureCountsAsTheRulesApplying) {
    struct Case {
        LoopbackServer::Answer answer;
        int stored;
        const char* error;  // part of the logged error, or null
    };
    // An object without the isgdpr member is a valid answer and means the rules do not apply. Text
    // that is no JSON, JSON that is no object, an error status and a body one byte over the cap
    // are failures and store 1. The 503 case carries a readable "false" to show that the status
    // outweighs the body.
    const Case cases[] = {
        {{200, R"({"isgdpr": true})"}, 1, nullptr},
        {{200, R"({"isgdpr": false})"}, 0, nullptr},
        {{200, "{}"}, 0, nullptr},
        {{200, "not json"}, 1, "[GDPR] the isgdpr answer cannot be read"},
        {{200, "[true]"}, 1, "[GDPR] the isgdpr answer cannot be read"},
        {{503, R"({"isgdpr": false})"}, 1, "[GDPR] isgdpr failed: HTTP 503"},
        {{200, std::string(Gdpr::MAX_ANSWER_BYTES + 1, ' ')}, 1, "larger than"},
        {{200, std::string(Gdpr::MAX_ANSWER_BYTES + 1, ' '), 0ms, false}, 1, "larger than"},
    };
    for (const Case& c : cases) {
        // Both are needed: the preferences hold the stored answer and the reset clears the state
        // in memory. With the answer of the case before still stored, Initialize would finish
        // without asking this server.
        Preferences::DeleteAll();
        Gdpr::ResetForTests();
        LoopbackServer server(c.answer);
        // The address ends in a slash here, and the path seen by the server must still have a
        // single one.
        Settings::Set("consentService", server.base() + "/");
        LogCatcher log;
        Gdpr::Initialize();
        RunUntilKnown();
        // One more frame after the answer, so that the runner object is gone when it is looked for
        // below.
        Frame();
        ASSERT_TRUE(Gdpr::IsInitialized()) << c.answer.body.substr(0, 20);
        EXPECT_EQ(server.lastPath(), "/isgdpr");
        // The default of -1 tells a missing entry from a stored 0.
        EXPECT_EQ(Preferences::GetInt(Gdpr::isApplicableKey, -1), c.stored) << c.answer.body.substr(0, 20);
        if (c.error)
            EXPECT_TRUE(log.Has(c.error, LogKind::Error)) << c.error;
        else
            EXPECT_EQ(log.Count(LogKind::Error), 0);
        EXPECT_EQ(GameObject::Find("GdprCoroutineRunner"), nullptr);
        // Known once per installation: the next start asks nothing.
        Gdpr::ResetForTests();
        // No frame runs after this call: the stored answer alone makes the state known, and the
        // server's count stays at 1.
        Gdpr::Initialize();
        EXPECT_TRUE(Gdpr::IsInitialized());
        EXPECT_EQ(server.requests(), 1);
    }
}

TEST_F(Consent, NoServiceListeningCountsAsTheRulesApplying) {
    // A port of this machine that nothing listens on: taken from the system, then let go.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in the address is still 0, which lets the system choose a free one; getsockname
    // then writes the chosen port back.
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    Settings::Set("consentService", "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)));
    LogCatcher log;
    Gdpr::Initialize();
    RunUntilKnown(5);
    ASSERT_TRUE(Gdpr::IsInitialized());
    EXPECT_EQ(Preferences::GetInt(Gdpr::isApplicableKey, -1), 1);
    // Only the start of the message is compared, since the reason after it is not fixed by this
    // test.
    EXPECT_TRUE(log.Has("[GDPR] isgdpr failed: ", LogKind::Error));
    EXPECT_TRUE(log.Has("[GDPR] Initialization completed with failure", LogKind::Info));
}

TEST_F(Consent, ASlowServiceNeverBlocksAFrameAndTimesOut) {
    LoopbackServer server({200, R"({"isgdpr": false})", 3000ms});
    // The request gives up after 300 ms, far sooner than the 3 s the server takes to answer.
    HttpGet request(server.base() + "/isgdpr", {300ms, 1024});
    double longest = 0;
    const auto start = std::chrono::steady_clock::now();
    while (!request.Poll() && std::chrono::steady_clock::now() - start < 5s) {
        const auto before = std::chrono::steady_clock::now();
        request.Poll();
        // Keeps the longest timed Poll, which must stay under 50 ms: a call that waited for the
        // server would take far longer.
        longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
        std::this_thread::sleep_for(5ms);
    }
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(request.done());
    // The first letter is left out so that both "Timeout" and "timeout" match.
    EXPECT_NE(request.error().find("imeout"), std::string::npos) << request.error();
    // The lower bound shows that the request did wait for its limit. The upper one lies below the
    // server's 3 s, so it was the time-out and not the answer that ended it.
    EXPECT_GT(took, 0.25);
    EXPECT_LT(took, 2.0);
    EXPECT_LT(longest, 0.05);
    // The consent check itself waits up to 10 s: an answer after 1 s still counts.
    LoopbackServer late({200, R"({"isgdpr": false})", 1000ms});
    Settings::Set("consentService", late.base());
    Gdpr::Initialize();
    RunUntilKnown();
    // A stored 0 proves that the late answer was read, because a time-out would have stored 1.
    EXPECT_EQ(Preferences::GetInt(Gdpr::isApplicableKey, -1), 0);
}

TEST_F(Consent, PlainHttpGoesToThisMachineOnlyAndNothingLeavesForAnotherHost) {
    for (const char* url : {"http://example.invalid/isgdpr", "ftp://127.0.0.1/isgdpr", "isgdpr"}) {
        // The request is already done when its constructor returns, with an error set and no Poll
        // made.
        HttpGet request(url, {});
        EXPECT_TRUE(request.done()) << url;
        EXPECT_FALSE(request.error().empty()) << url;
    }
    // The whole 127 block is loopback, not just its first address, and the IPv6 form counts with
    // or without brackets.
    for (const char* host : {"localhost", "127.0.0.1", "127.4.5.6", "::1", "[::1]"})
        EXPECT_TRUE(HttpGet::IsLoopbackHost(host)) << host;
    // Two of these are names that merely begin like a loopback address. DNS could point them
    // anywhere, so comparing the first characters would not do.
    for (const char* host : {"10.0.0.1", "127.example.com", "127.0.0.1.example.com", "128.0.0.1"})
        EXPECT_FALSE(HttpGet::IsLoopbackHost(host)) << host;
    // A name that only looks like this machine is not asked over plain HTTP.
    HttpGet named("http://127.0.0.1.example.com/isgdpr", {});
    EXPECT_TRUE(named.done());
    EXPECT_NE(named.error().find("refused"), std::string::npos) << named.error();
}

/// A TLS server on this machine with a certificate that nobody signed, run by the system's openssl for the length of
/// a test; not there when the system has none.
class UnsignedTlsServer {
public:
    // Makes a key and a certificate, finds a free port, starts openssl as a child process and
    // waits until it accepts a connection. An early return leaves ready_ false and pid_ at -1, so
    // a test can skip and the destructor has nothing to stop.
    UnsignedTlsServer() {
        if (std::system("command -v openssl > /dev/null 2>&1") != 0) return;
        const std::string key = (folder / "key.pem").string(), cert = (folder / "cert.pem").string();
        // The key is written without a passphrase, so the server starts without asking for one.
        // The certificate names localhost, the host used in base(), so the name matches and the
        // missing signer is what a client has to object to.
        const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -keyout '" + key + "' -out '" + cert +
                                 "' -days 1 -subj /CN=localhost > /dev/null 2>&1";
        if (std::system(make.c_str()) != 0) return;
        // A free port: taken from the system, then handed to the server.
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Closed before the server starts, because openssl has to bind the same port.
        close(probe);
        pid_ = fork();
        if (pid_ == 0) {
            // The child's output goes to the null device so that it does not mix with the test's
            // own.
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, 1);
            dup2(quiet, 2);
            const std::string accept = "127.0.0.1:" + std::to_string(port_);
            execlp("openssl", "openssl", "s_server", "-accept", accept.c_str(), "-cert", cert.c_str(), "-key",
                   key.c_str(), "-www", "-quiet", static_cast<char*>(nullptr));
            // Reached only when openssl could not be started. _exit ends the child at once,
            // without running the exit handlers it inherited from the test program.
            _exit(127);
        }
        // Up once it takes connections, within 5 s.
        for (int i = 0; i < 250 && !ready_; ++i) {
            // A fresh socket for each attempt, as one whose connect has failed cannot be relied on
            // for another. 250 attempts with 20 ms between them make up the 5 s.
            const int client = socket(AF_INET, SOCK_STREAM, 0);
            ready_ = connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            close(client);
            if (!ready_) std::this_thread::sleep_for(20ms);
        }
    }
    ~UnsignedTlsServer() {
        // The guard matters: kill with -1 would signal every process this user may signal. waitpid
        // then collects the child so that it does not stay behind as a zombie.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool ready() const { return ready_; }
    std::string base() const { return "https://localhost:" + std::to_string(port_); }

private:
    // Set up before the constructor's body runs, which writes the key and the certificate into it.
    std::filesystem::path folder = DataFolder::MakeTemporary();
    int port_ = 0;
    pid_t pid_ = -1;
    bool ready_ = false;
};

TEST_F(Consent, AServiceWhoseCertificateNobodySignedIsRefused) {
    UnsignedTlsServer server;
    // Without a running server the refusal cannot be tried, so the test is skipped, not failed.
    if (!server.ready()) GTEST_SKIP() << "no openssl to serve TLS on this machine";
    HttpGet request(server.base() + "/isgdpr", {3000ms, 1024});
    // Longer than the request's own 3 s limit, so a time-out would show up as the request's error
    // and not as an unfinished request.
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (!request.Poll() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(5ms);
    ASSERT_TRUE(request.done());
    // The error has to speak of the certificate; a refused connection or a time-out would also be
    // an error, but not the one meant here.
    EXPECT_NE(request.error().find("certificate"), std::string::npos) << request.error();
    EXPECT_TRUE(request.body().empty());
}

TEST_F(Consent, AsShippedNothingIsAskedTheRulesApplyAndThePopupAsks) {
    LogCatcher log;
    Gdpr::Initialize();
    EXPECT_TRUE(Gdpr::IsInitialized());
    // No service address is set, so the state is known at once and no runner is created to ask for
    // it.
    EXPECT_EQ(GameObject::Find("GdprCoroutineRunner"), nullptr);
    EXPECT_EQ(log.Count(LogKind::Error), 0);
    EXPECT_TRUE(Gdpr::IsGdprApplicable());
    EXPECT_FALSE(Gdpr::IsTrackingAllowed());
    std::vector<bool> answers;
    GdprConsentPopupWindow::ShowIfRequired([&](bool allowed) {
        // The answer is stored before the caller hears it.
        EXPECT_EQ(Preferences::GetInt(Gdpr::consentKey, -1), allowed ? 1 : 0);
        answers.push_back(allowed);
    });
    // The pop-up is brought up by a runner object over the next frames, and after two of them the
    // runner is gone again.
    Frame();
    Frame();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(ServiceOverlay::AnyUp());
    EXPECT_EQ(GameObject::Find("GdprPopupCoroutineRunner"), nullptr);
    // No privacy address is set: its button is hidden.
    EXPECT_FALSE(Popup()->PrivacyButton->activeSelf());
    Popup()->YesButtonClicked();
    Frame();
    EXPECT_EQ(answers, std::vector<bool>{true});
    // After the click the pop-up no longer counts as up, though its object remains until the fade
    // has ended.
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_FALSE(ServiceOverlay::AnyUp());
    Run(0.3);  // it fades away
    EXPECT_EQ(GameObject::Find("consent popup(Clone)"), nullptr);
    // Asked again from the settings: a refusal overwrites the earlier answer.
    GdprConsentPopupWindow::Show([&](bool allowed) { answers.push_back(allowed); });
    Frame();
    Popup()->NoButtonClicked();
    Run(0.3);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(Preferences::GetInt(Gdpr::consentKey, -1), 0);
    // Answered: the next start asks nothing and tells the stored answer.
    GdprConsentPopupWindow::ShowIfRequired([&](bool allowed) { answers.push_back(allowed); });
    // The same two frames that brought the pop-up up before, so one that was wrongly on its way
    // would be seen.
    Frame();
    Frame();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(answers.back(), false);
}

TEST_F(Consent, AfterAResetOfThePreferencesTheApplicabilityIsFoundOutAgain) {
    LoopbackServer server({200, R"({"isgdpr": false})"});
    Settings::Set("consentService", server.base());
    Gdpr::Initialize();
    RunUntilKnown();
    Preferences::DeleteAll();
    // Deleting the preferences is enough to make the state unknown again, with no reset of Gdpr
    // itself.
    EXPECT_FALSE(Gdpr::IsInitialized());
    std::optional<bool> told;
    // Initialize is not called again: this call starts the check on its own, which is the second
    // request the server counts.
    GdprConsentPopupWindow::ShowIfRequired([&](bool allowed) { told = allowed; });
    const auto end = std::chrono::steady_clock::now() + 5s;
    // Waits on the callback and not on IsInitialized, since the caller is told only after the
    // answer has been dealt with.
    while (!told && std::chrono::steady_clock::now() < end) {
        Frame();
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_EQ(server.requests(), 2);
    EXPECT_EQ(told, std::optional<bool>(true));  // the rules do not apply: tracking is allowed without a pop-up
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(Consent, ThePrivacyButtonOpensThePublishersPageInTheBrowser) {
    // The site's address ends in a slash and the page is joined to it without doubling that slash.
    Settings::Set("publisherSite", "https://publisher.example/");
    std::vector<std::string> opened;
    WebPage::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // Shown with an empty callback, as nobody here waits for an answer.
    GdprConsentPopupWindow::Show({});
    Frame();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Popup()->PrivacyButton->activeSelf());
    Popup()->PrivacyButtonClicked();
    EXPECT_EQ(opened, std::vector<std::string>{"https://publisher.example/privacy-policy"});
    EXPECT_NE(Popup(), nullptr);  // it stays up
    // Addresses with a file or javascript scheme are turned down before the opener is called, so
    // the list keeps its single entry.
    EXPECT_FALSE(WebPage::Open("file:///etc/passwd"));
    EXPECT_FALSE(WebPage::Open("javascript:alert(1)"));
    EXPECT_EQ(opened.size(), 1u);
    // The opener is shared and refers to the local list, so it is replaced before that list goes
    // out of scope.
    WebPage::SetOpener([](const std::string&) { return false; });
}

TEST(ConsentTable, TheReaderKeepsQuotedCellsAndColumnsAsTheyStand) {
    // The byte order mark and the blank second line vanish. Inside quotes a doubled quote becomes
    // one, and line breaks stay, even a blank line. Text after a closing quote joins the cell, so
    // "ab"cd reads abcd, while a quote in the middle of an unquoted cell is kept. A quote left
    // open runs to the end of the text, comma included.
    const std::string text =
        "\xEF\xBB\xBFid,a,b\r\n"
        "\r\n"
        "q,\"say \"\"hi\"\"\",\"one\ntwo\n\nthree\"\n"
        "e,,\n"
        "m,\"ab\"cd,x\"y\n"
        "\"open,to the end";
    std::istringstream stream(text);
    CsvFileReader reader(stream, EmptyLineBehavior::Ignore);
    std::vector<std::vector<std::string>> rows;
    reader.ReadAll(&rows);
    const std::vector<std::vector<std::string>> expected{{"id", "a", "b"},
                                                         {"q", "say \"hi\"", "one\ntwo\n\nthree"},
                                                         {"e", "", ""},
                                                         {"m", "abcd", "x\"y"},
                                                         {"open,to the end"}};
    EXPECT_EQ(rows, expected);
    EXPECT_THROW(reader.ReadRow(nullptr), std::invalid_argument);
    struct Case {
        EmptyLineBehavior behavior;
        std::vector<std::vector<std::string>> rows;
    };
    // The same blank line gives a row without cells, a row with one empty cell, or the end of
    // reading, in which case "b" is not returned. The line break at the very end adds no row.
    for (const Case& c :
         {Case{EmptyLineBehavior::NoColumns, {{"a"}, {}, {"b"}}},
          Case{EmptyLineBehavior::EmptyColumn, {{"a"}, {""}, {"b"}}}, Case{EmptyLineBehavior::EndOfFile, {{"a"}}}}) {
        std::istringstream lines("a\n\nb\n");
        CsvFileReader empty(lines, c.behavior);
        std::vector<std::vector<std::string>> read;
        empty.ReadAll(&read);
        EXPECT_EQ(read, c.rows) << static_cast<int>(c.behavior);
    }
}

TEST_F(Consent, TheLanguageColumnIsTheClosestMatchAndAMalformedTableFallsBackToEnglish) {
    GameObject& holder = GameObject::Create("texts");
    LocalizationSettings& texts = holder.AddComponent<LocalizationSettings>();
    // The code in square brackets in a heading is what a language is matched against.
    texts.ReadCsvText("id,English [en],Deutsch [de],Portugues [pt-BR]\nhi,Hello,Hallo,Ola\n");
    struct Case {
        const char* code;
        const char* text;
    };
    // An underscore matches like a hyphen, de-AT has no column of its own and takes de, and an
    // unknown language gets English.
    for (const Case& c : {Case{"pt_BR", "Ola"}, Case{"de-AT", "Hallo"}, Case{"xx-YY", "Hello"}, Case{"en", "Hello"}}) {
        texts.SetLanguage(c.code);
        EXPECT_EQ(texts.Get("hi"), c.text) << c.code;
    }
    LogCatcher log;
    EXPECT_EQ(texts.Get("missing"), "");
    EXPECT_TRUE(log.Has("Failed to get translations for id (missing)", LogKind::Error));
    // In turn: an empty table, a heading with no language column, the same id twice, and a row
    // with fewer cells than the heading.
    for (const char* table : {"", "id\n", "id,English [en],Deutsch [de]\nhi,Hello,Hallo\nhi,Hey,Hallo\n",
                              "id,English [en],Deutsch [de]\nhi,Hello\n"}) {
        LogCatcher bad;
        texts.ReadCsvText(table);
        texts.SetLanguage("de");
        EXPECT_TRUE(texts.malformed()) << table;
        EXPECT_TRUE(bad.Has("the translation table is malformed", LogKind::Error)) << table;
        // This id stands in none of the tables above, so the text comes from the English fallback,
        // even with German chosen.
        EXPECT_EQ(texts.Get("gdpr_allow_button"), "Allow") << table;
    }
    // The shipped table is whole, and German speakers read it in German.
    DeviceLocale::Override({"de", "AT"});
    // The locale is changed before the pop-up opens; the region AT has to lead to the German
    // texts.
    GdprConsentPopupWindow::Show({});
    Frame();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_FALSE(Popup()->Localization->malformed());
    EXPECT_EQ(Popup()->YesButtonLabel->text, "Erlauben");
}

}  // namespace
