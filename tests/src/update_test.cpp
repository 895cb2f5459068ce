// The feed and the package. Signatures and the installation itself are tested end to end, with the real signing tool.
#include "update.h"

#include <gmock/gmock.h>

#include "helpers.h"
#include "package.h"
#include "version.h"

namespace mv::shell {
namespace {

using testing::HasSubstr;

TEST(Version, FollowsTheSemanticOrder) {
  // Strictly rising: 8 < 10 is compared as numbers, numeric pre-release parts come before words,
  // and a pre-release comes before its release. A leading "v" and a build part are accepted, and
  // the last major number does not fit in 64 bits.
  const char* rising[] = {"0.5.8",          "0.5.10",
                          "v0.10.0",        "1.0.0-2",
                          "1.0.0-10",       "1.0.0-alpha",
                          "1.0.0-alpha.1",  "1.0.0-alpha.beta",
                          "1.0.0-beta",     "1.0.0-beta.2",
                          "1.0.0-beta.11",  "1.0.0-rc-1",
                          "1.0.0+build.01", "99999999999999999999.0.0"};
  for (std::size_t a = 0; a < std::size(rising); ++a) {
    for (std::size_t b = 0; b < std::size(rising); ++b) {
      // Comparing all pairs, each version with itself included, also proves that the order is
      // strict and works both ways.
      EXPECT_EQ(Version(rising[a]) < Version(rising[b]), a < b) << rising[a] << " < " << rising[b];
    }
  }
  // Leading zeros are refused in the three numbers and in a numeric pre-release part, though the
  // build part `01` above is fine.
  for (const char* text : {"", "1.2", "1.2.3.4", "1..3", "01.2.3", "1.2.x", "1.2.3-", "1.2.3-01", "1.2.3+", " 1.2.3"}) {
    EXPECT_THAT(failureOf([&] { Version{text}; }), HasSubstr("not a semantic version")) << text;
  }
}

/// What a check makes of the feed's answer: the offer as "version notes url", "none", or the failure.
std::string outcomeOf(int status, const std::string& record) {
  const Updater updater{"https://feed.example", "", "0.5.8", "linux-x86_64", answering(status, record)};
  std::optional<Release> release;
  // A failure comes first in the result, so a check that threw is not mistaken for "none".
  std::string failure = failureOf([&] { release = updater.check(); });
  if (!failure.empty()) return failure;
  return release ? release->version + " " + release->notes.value_or("null") + " " + release->url : "none";
}

TEST(UpdateCheck, OffersOnlyANewerWellFormedReleaseForThisPlatform) {
  // Address and signature at the top level serve any platform, as long as the record has no
  // `platforms`.
  const std::string any = R"("url":"any","signature":"s")";
  // An entry under `platforms` wins over the top-level address, and once that object exists a
  // missing entry is an error even with a top-level address. The version is compared before that:
  // 0.5.8-rc.1 is older than 0.5.8, so its empty `platforms` does no harm. A build part does not
  // make a version newer. `pub_date` needs a time and a real month.
  const std::pair<std::string, std::string> cases[] = {
      {R"("version":"0.5.9",)" + any, "0.5.9 null any"},
      {R"("version":"v0.6.0","notes":"n","pub_date":"2026-12-14T10:00:00.5+03:00",)" + any, "v0.6.0 n any"},
      {R"("version":"1.0.0","platforms":{"linux-x86_64":{"url":"own","signature":"s"}},)" + any, "1.0.0 null own"},
      {R"("version":"0.5.8+later",)" + any, "none"},
      {R"("version":"0.5.8-rc.1","platforms":{})", "none"},
      {R"("version":"1.0.0","platforms":{},)" + any,
       "the platform `linux-x86_64` was not found in the response `platforms` object"},
      {R"("version":"1.0.0","url":"any")", "has no `signature`"},
      {R"("version":1,)" + any, "`version` is not a text"},
      {R"("version":"1.0.0","pub_date":"2026-12-14",)" + any, "`pub_date`"},
      {R"("version":"1.0.0","pub_date":"2026-13-14T10:00:00Z",)" + any, "`pub_date`"},
      {"cut", "not JSON"},
  };
  for (const auto& [members, outcome] : cases) {
    EXPECT_THAT(outcomeOf(200, "{" + members + "}"), HasSubstr(outcome)) << members;
  }
  // Status 204 is the feed's way to say that there is nothing new; 500 fails although its body is
  // valid JSON.
  EXPECT_EQ(outcomeOf(204, ""), "none");
  EXPECT_EQ(outcomeOf(500, "{}"), "Could not fetch a valid release JSON from the remote");
}

TEST(UpdateCheck, FollowsTheFeedOnlyWithinItsOwnOrigin) {
  const std::string record = R"({"version":"1.0.0","url":"any","signature":"s"})";
  const std::string refused = "Could not fetch a valid release JSON from the remote";
  // An origin is scheme, host and port together. The case of the host does not matter and 443 is
  // the https default, so the second row stays inside; each refused row changes one of the three.
  const std::pair<std::string, std::string> cases[] = {
      {"https://feed.example/desktop/moved.json", "1.0.0"},
      {"https://FEED.example:443/latest.json", "1.0.0"},
      {"https://elsewhere.example/desktop/latest.json", refused},
      {"https://feed.example:8443/desktop/latest.json", refused},
      {"http://feed.example/desktop/latest.json", refused},
  };
  for (const auto& [target, outcome] : cases) {
    // Answers as the client does: the record after a redirect that the request lets it follow, else the redirect.
    const platform::HttpGet redirecting = [&record, to = target](const platform::HttpRequest& request) {
      const bool follows = request.maxRedirects > 0 && request.mayFollow(to);
      return follows ? platform::HttpResponse{200, record} : platform::HttpResponse{302, ""};
    };
    const Updater updater{"https://feed.example/desktop/latest.json", "", "0.5.8", "linux-x86_64", redirecting};
    std::optional<Release> release;
    const std::string failure = failureOf([&] { release = updater.check(); });
    EXPECT_EQ(failure.empty() ? release->version : failure, outcome) << target;
  }
}

TEST(UpdatePackage, SaysTheVersionThatItsProgramCarries) {
  const std::string stamp = versionStamp("1.2.3");
  // Guards the arithmetic below, which counts on a closing NUL.
  ASSERT_EQ(stamp.back(), '\0');
  // Cuts off the five characters of the version and the NUL, leaving the part that comes before
  // any version.
  const std::string mark = stamp.substr(0, stamp.size() - std::string("1.2.3").size() - 1);
  // The same stamp twice is fine, but two different versions leave no answer. An empty version
  // gives none either, nor does one without its closing NUL, since its end is unknown.
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"\177ELF" + stamp + "rest", "1.2.3"},   {"\177ELF" + stamp + "debug info" + stamp, "1.2.3"},
      {"\177ELF no stamp", std::nullopt},      {"\177ELF" + stamp + versionStamp("9.9.9"), std::nullopt},
      {"\177ELF" + mark + '\0', std::nullopt}, {"\177ELF" + mark + "1.2.3", std::nullopt},
  };
  for (const auto& [program, version] : cases) EXPECT_EQ(stampedVersion(program), version) << program;
}

TEST(UpdatePackage, YieldsTheProgramBareOrFromAZipAndNothingElse) {
  const std::string program = "\177ELF program";
  const TempFolder folder;
  folder.put("bin/app", program);
  folder.put("other", program);
  folder.put("notes", "text");
  const auto zipOf = [&](const std::string& names) {
    // The old archive is removed because zip would add to it. Level 0 stores files uncompressed,
    // which lets the test below find the program's text in the archive. EXPECT is used since
    // ASSERT cannot stand in a function that returns a value.
    EXPECT_EQ(std::system(("cd " + folder.path().string() + " && rm -f a.zip && zip -q0r a.zip " + names).c_str()), 0);
    return folder.read("a.zip");
  };
  EXPECT_EQ(executableIn(program), program);
  EXPECT_EQ(executableIn(zipOf("bin")), program);

  std::string corrupt = zipOf("bin");
  // Changes one stored byte behind the ELF mark, so the program still looks like one and only the
  // archive's checksum gives the damage away.
  corrupt[corrupt.find("program")] = 'P';
  // "bin other" holds two programs, and the package does not say which to take, so that is refused
  // as well.
  for (const std::string& package : {std::string(), std::string("PK"), zipOf("notes"), zipOf("bin other"), corrupt}) {
    EXPECT_THAT(failureOf([&] { executableIn(package); }), HasSubstr("holds no executable"));
  }
}

}  // namespace
}  // namespace mv::shell
