// The updater's requests against a real HTTPS server on this machine, with
// the real curl.
#include <gtest/gtest.h>

#include "update/fetch.h"
#include "update/local_website.h"
#include "update/update_text.h"

namespace tw {
namespace {

// Uses the fixture's served folder (put, site_), its https and plain http addresses (base_,
// plain_base_), and its request log, which holds one line per request: the path and the user
// agent, separated by a tab.
class FetchPosix : public LocalWebsiteTest {};

TEST_F(FetchPosix, RunCurlFetchesOverHttpsWithTheUserAgent) {
    put("hello.txt", "hello");
    // The last argument is the time limit, as the hanging-server case with 1 shows; the middle one
    // is the size limit.
    EXPECT_EQ(run_curl(base_ + "/hello.txt", 100, 20), "hello");
    // Exactly one request was logged, carrying the updater's user agent.
    EXPECT_EQ(requests(), "/hello.txt\tTailwick (update check)\n");
}

TEST_F(FetchPosix, RunCurlRefusesWhatIsNotAPlainGoodAnswer) {
    put("update.txt", "x");
    const std::pair<std::string, std::string> cases[] = {
        {"/status/404", "an error status"},
        {"/missing.txt", "a missing file"},
        {"/to-http", "a redirect to plain http"},
    };
    // An error status, a missing file and a downgrade to http each give nullopt rather than a
    // body.
    for (const auto& [path, what] : cases) {
        EXPECT_EQ(run_curl(base_ + path, 1000, 20), std::nullopt) << what;
    }
    // Only the downgrade is refused: an https redirect is followed.
    EXPECT_EQ(run_curl(base_ + "/to-https", 1000, 20), "x");
    // The plain http address itself is never asked for: only the https one.
    EXPECT_EQ(requests().find("/update.txt\t"), requests().rfind("/update.txt\t"));
}

TEST_F(FetchPosix, RunCurlRefusesPlainHttpAndUntrustedCertificates) {
    put("hello.txt", "hello");
    EXPECT_EQ(run_curl(plain_base_ + "/hello.txt", 100, 20), std::nullopt);
    // Without CURL_CA_BUNDLE the local server's certificate isn't trusted, so the same https
    // request fails.
    unsetenv("CURL_CA_BUNDLE");
    EXPECT_EQ(run_curl(base_ + "/hello.txt", 100, 20), std::nullopt);
    // A configuration file planted for curl is never read, so it can't turn
    // the certificate check off.
    const char* home = getenv("HOME");
    const std::string saved_home = home ? home : "";
    // The .curlrc is placed in site_ and HOME is pointed there while the CA bundle stays unset. A
    // success here would mean its insecure option had been read.
    put(".curlrc", "insecure\n");
    setenv("HOME", site_.c_str(), 1);
    EXPECT_EQ(run_curl(base_ + "/hello.txt", 100, 20), std::nullopt);
    // If HOME was unset, it is set back to an empty string rather than removed.
    setenv("HOME", saved_home.c_str(), 1);
}

// The body ends after 128 MB, long before the time limit: only the size
// limit stands between it and the caller.
TEST_F(FetchPosix, BodyWithoutLengthIsCutOffAtTheLimit) {
    // A size limit of 100000 and a time limit of 600 are given, so only the size limit can end
    // this body in time.
    EXPECT_EQ(run_curl(base_ + "/endless", 100000, 600), std::nullopt);
}

// The server answers well, but only after two minutes.
TEST_F(FetchPosix, ServerThatNeverAnswersIsLeftAtTheTimeLimit) {
    // A time limit of 1 ends the wait long before the server's late answer.
    EXPECT_EQ(run_curl(base_ + "/hang", 1000, 1), std::nullopt);
}

TEST_F(FetchPosix, CheckComparesTheListedVersion) {
    const std::pair<std::string, bool> cases[] = {
        {"0.8.0", false}, {"0.8", false}, {"0.7.9", false}, {"0.8.0.1", true}, {"0.9", true},
    };
    for (const auto& [version, newer] : cases) {
        put("update.txt", update_text(version, "Tailwick.zip", "zip"));
        const CheckOutcome outcome = check_for_update(base_);
        if (newer) {
            ASSERT_TRUE(std::holds_alternative<UpdateInfo>(outcome)) << version;
            EXPECT_EQ(std::get<UpdateInfo>(outcome).version, version);
        } else {
            EXPECT_TRUE(std::holds_alternative<NoNewerVersion>(outcome)) << version;
        }
    }
}

TEST_F(FetchPosix, CheckTellsAnErrorStatusFromAnHtmlPage) {
    // A 404 gives the could-not-reach message. An HTML page served with a good status gives the
    // unreadable-info message instead.
    const CheckOutcome unreachable = check_for_update(base_);  // no update.txt: 404
    EXPECT_EQ(std::get<UpdateMessage>(unreachable).text, couldnt_reach_message);
    put("update.txt", "<html><body>Welcome</body></html>");
    const CheckOutcome unreadable = check_for_update(base_);
    EXPECT_EQ(std::get<UpdateMessage>(unreadable).text, unreadable_info_message);
}

UpdateInfo info_for(const std::string& zip, const std::string& archive) {
    // The listing's hash and size are taken from the archive's bytes; the download is checked
    // against them.
    return {"0.9.0", zip, sha256(archive), "", archive.size()};
}

TEST_F(FetchPosix, DownloadTriesTheDownloadPageThenThePlainAddress) {
    const std::string archive(300000, 'z');
    // The name holds a space, two non-ASCII bytes and a tilde, so each must be percent-encoded in
    // both addresses.
    put("My update \xC3\xA9~.zip", archive);
    const UpdateInfo info = info_for("My update \xC3\xA9~.zip", archive);
    EXPECT_EQ(std::get<std::string>(download_update(info, base_)), archive);
    // The first try goes only through download.php, with the encoded name in f and from=update.
    EXPECT_EQ(requests(),
              "/download.php?f=My%20update%20%C3%A9%7E.zip&from=update\tTailwick (update check)\n");

    put("download.php.off", "");
    EXPECT_EQ(std::get<std::string>(download_update(info, base_)), archive);
    // Once download.php.off is in place, the archive still arrives, and the log shows a request
    // for the plain encoded file address.
    EXPECT_NE(requests().find("\n/My%20update%20%C3%A9%7E.zip\t"), std::string::npos);

    ASSERT_FALSE(remove_file(join_path(site_, "My update \xC3\xA9~.zip")));
    // With the archive gone too, both addresses fail and the could-not-reach message comes back.
    EXPECT_EQ(std::get<UpdateMessage>(download_update(info, base_)).text, couldnt_reach_message);
}

TEST_F(FetchPosix, DownloadRefusesBytesThatAreNotTheListedOnes) {
    const std::string archive = "the archive's bytes";
    std::string changed = archive;
    // One version is a byte short (wrong size); the other has the same size but one flipped bit
    // (wrong hash). Both give the same refusal.
    changed[3] ^= 1;
    const std::string texts[] = {archive.substr(0, archive.size() - 1), changed};
    for (const std::string& served : texts) {
        put("Tailwick.zip", served);
        EXPECT_EQ(std::get<UpdateMessage>(download_update(info_for("Tailwick.zip", archive), base_)).text,
                  "The download didn't arrive whole, or isn't the update the website lists, so it "
                  "wasn't used. Please try again later.");
    }
}

TEST_F(FetchPosix, UnusualArchiveNamesAreRefusedBeforeAnyRequest) {
    // These cover a parent path, a forward slash, a backslash and a doubled dot.
    for (const std::string name : {"../Tailwick.zip", "a/b.zip", "a\\b.zip", "Tailwick..zip"}) {
        EXPECT_EQ(std::get<UpdateMessage>(download_update(info_for(name, "x"), base_)).text,
                  "The website listed an update file with an unusual name, so it wasn't downloaded.")
            << name;
    }
    // "(none)" means the server logged no request at all.
    EXPECT_EQ(requests(), "(none)");
}

}  // namespace
}  // namespace tw
