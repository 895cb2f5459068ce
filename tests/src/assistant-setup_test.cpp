/*
 * Checks how a client's JSON config is written in a real temporary folder, with its backup,
 * permissions and links, and which install links are allowed. The config tests list every file in
 * the folder, so a leftover temporary file fails them too.
 */
#include "assistant-setup.h"

#include <gmock/gmock.h>

#include "config.h"
#include "helpers.h"
#include "support/text.h"

namespace mv::shell {
namespace {

using testing::ElementsAre;

struct ClientConfig : testing::Test {
  const std::string name = "Claude/claude_desktop_config.json";
  TempFolder folder;
  // Must stay below `folder`: members are initialised in the order of their declaration.
  fs::path file = claudeConfigPath(folder.path());

  int modeOf(const std::string& path) const { return static_cast<int>(fs::status(folder / path).permissions()); }
};

TEST_F(ClientConfig, ANewFileIsPrivateAndARewriteKeepsTheOldOneAndItsPermissions) {
  writeClientConfig(file, R"({"secret":1})");
  EXPECT_THAT(folder.files(), ElementsAre(name));
  EXPECT_EQ(modeOf(name), 0600);

  fs::permissions(file, fs::perms(0640));
  folder.put(name + ".bak", "an older backup that anyone could read");
  // The rewrite replaces the older backup in both text and mode: .bak now holds the previous
  // config under that config's 0640.
  writeClientConfig(file, "{ }\n");
  EXPECT_THAT(folder.files(), ElementsAre(name, name + ".bak"));
  EXPECT_EQ(folder.read(name), "{ }\n");
  EXPECT_EQ(folder.read(name + ".bak"), R"({"secret":1})");
  EXPECT_EQ(modeOf(name), 0640);
  EXPECT_EQ(modeOf(name + ".bak"), 0640);
}

TEST_F(ClientConfig, NothingIsTouchedWhenTheNewTextOrTheOldFileIsNotJson) {
  // Each pair is the old text and the new one. A broken half on either side stops the write before
  // a .bak appears.
  for (const auto& texts : {std::pair{"{}", "{"}, std::pair{"{broken", "{}"}}) {
    folder.put(name, texts.first);
    EXPECT_EQ(failureOf([&] { writeClientConfig(file, texts.second); }), "Неверный JSON");
    EXPECT_THAT(folder.files(), ElementsAre(name));
    EXPECT_EQ(folder.read(name), texts.first);
  }
}

TEST_F(ClientConfig, WritesThroughALinkEvenToAnEmptyFile) {
  // A lone newline is not JSON either, but it counts as an empty file and may be replaced.
  folder.put("dotfiles/claude.json", "\n");
  fs::create_directory(file.parent_path());
  fs::create_symlink(folder / "dotfiles/claude.json", file);
  writeClientConfig(file, "{}");
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(folder.read("dotfiles/claude.json"), "{}");
}

TEST(InstallLink, StartsExactlyWithOneOfThreePrefixes) {
  const std::string cursor(config::addresses::cursorLinks);
  const std::string sync(config::addresses::sync);
  for (const std::string& url :
       {std::string("vscode:mcp/install?"), cursor + "/mcp/install?name=a", sync + "/cloud/google/start?t=1"}) {
    EXPECT_TRUE(installLinkAllowed(url)) << url;
    EXPECT_FALSE(installLinkAllowed(toUpperAscii(url))) << url;
    // Without its question mark the address is shorter than the prefix it has to start with.
    EXPECT_FALSE(installLinkAllowed(url.substr(0, url.find('?')))) << url;
  }
  EXPECT_FALSE(installLinkAllowed("cursor://evil.example/mcp/install?"));
  // This text does begin with the sync address, yet names another host; the slash after the host
  // is what tells them apart.
  EXPECT_FALSE(installLinkAllowed(sync + ".evil.example/cloud/google/start?t=1"));
}

}  // namespace
}  // namespace mv::shell
