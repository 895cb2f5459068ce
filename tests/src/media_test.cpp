/*
 * Tests a folder of downloaded lesson files whose index.json maps each name to its SHA-256, with
 * canned HTTP answers in place of the network. A fetch has to pass the name check, a 200 status
 * and the hash comparison before the file and its entry appear. Further tests cover saves at the
 * same time, leftovers on opening and the limits of the asset scope.
 */
#include "media.h"

#include <gmock/gmock.h>

#include <thread>

#include "config.h"
#include "helpers.h"
#include "support/text.h"

namespace mv::shell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

// Matches the body "abc" that the fixture's HTTP function gives to every request, so a fetch of
// any valid name succeeds.
const std::string SHA_OF_ABC = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

struct MediaCache : testing::Test {
  TempFolder folder;
  Media media{folder.path(), answering(200, "abc")};
};

TEST_F(MediaCache, RefusesEveryNameThatIsNotALessonFile) {
  // `en` is the one subfolder accepted here, and only once. Refusing index.json keeps a download
  // from replacing the index.
  for (const std::string name : {"", ".mp4", "en/.a.mp4", "a..b.mp4", "../a.mp4", "/a.mp4", "ru/a.mp4", "en/en/a.mp4",
                                 "a.MP4", "a b.mp4", "index.json", "en/"}) {
    EXPECT_EQ(failureOf([&] { media.fetch(name, SHA_OF_ABC); }), "Недопустимое имя файла ролика: " + name);
    EXPECT_EQ(failureOf([&] { media.remove(name); }), "Недопустимое имя файла ролика: " + name);
  }
  // The second name has the right ending but leaves the folder; it gets the same message as a
  // wrong ending.
  for (const std::string name : {"a.mp4", "../a.vtt"}) {
    EXPECT_EQ(failureOf([&] { media.subtitles(name); }), "Текстом читаются только субтитры: " + name);
  }
  EXPECT_THAT(folder.files(), IsEmpty());
}

TEST_F(MediaCache, SavesRemovesAndKeepsTheIndexInStepWithTheDisk) {
  for (const char* name : {"z.jpg", "en/m01-2.en.vtt", "gone.mp4"}) media.fetch(name, SHA_OF_ABC);
  EXPECT_EQ(media.subtitles("en/m01-2.en.vtt"), "abc");
  // Deleted without telling the cache: index() has to leave out an entry whose file is gone.
  fs::remove(folder / "gone.mp4");
  EXPECT_THAT(media.index(), ElementsAre(Key("en/m01-2.en.vtt"), Key("z.jpg")));

  media.remove("z.jpg");
  // Removing a valid name that was never saved is no error.
  media.remove("never.mp4");
  EXPECT_THAT(folder.files(), ElementsAre("en/m01-2.en.vtt", "index.json"));
  EXPECT_EQ(folder.read("index.json"), R"({"en/m01-2.en.vtt":")" + SHA_OF_ABC + "\"}");

  // The last text is a JSON object, but one value is too short for a hash and the other is a
  // number, so neither becomes an entry, even though the .vtt file exists.
  for (const char* damaged : {"{", "[]", R"({"en/m01-2.en.vtt":"ab","b.mp4":1})"}) {
    folder.put("index.json", damaged);
    EXPECT_THAT(media.index(), IsEmpty()) << damaged;
  }
}

TEST_F(MediaCache, SavesAtTheSameTimeLoseNoEntry) {
  constexpr int kSaves = 8;
  std::vector<std::jthread> saves;
  saves.reserve(kSaves);
  for (int i = 0; i < kSaves; ++i) saves.emplace_back([this, i] { media.fetch(fill("m{0}.mp4", i), SHA_OF_ABC); });
  // Destroying a jthread joins it, so the index is read after all the saves have ended. Two saves
  // that each rewrote the index from the same old copy would leave fewer than eight entries.
  saves.clear();
  EXPECT_EQ(media.index().size(), 8u);
}

TEST_F(MediaCache, AFailedDownloadSavesNothing) {
  const auto offline = [](const platform::HttpRequest&) -> platform::HttpResponse {
    throw platform::NoResponse("dns");
  };
  const std::string mismatch = "Файл a.mp4 скачался с ошибкой: не совпал отпечаток";
  const std::tuple<platform::HttpGet, std::string, std::string> cases[] = {
      {answering(200, "abd"), SHA_OF_ABC, mismatch},
      {answering(200, "abc"), toUpperAscii(SHA_OF_ABC), mismatch},
      {answering(302, "abc"), SHA_OF_ABC, fill("Сайт ответил 302: {0}/media/a.mp4", config::addresses::media)},
      {offline, SHA_OF_ABC, "Нет связи с сайтом: dns"},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(failureOf([&] { Media(folder.path(), get<0>(row)).fetch("a.mp4", get<1>(row)); }), get<2>(row));
  }
  EXPECT_THAT(folder.files(), IsEmpty());
  EXPECT_NE(failureOf([&] { Media(folder.path(), answering(200, "\xff")).manifest(); }), "");
}

TEST_F(MediaCache, OpeningDeletesInterruptedSaves) {
  // Leftovers are files ending in .part, at the top or in `en`; a folder with that ending stays,
  // with what it holds.
  for (const char* name : {"en_a.mp4.part", "en/b.mp4.part", "a.mp4", "folder.part/kept"}) folder.put(name, "");
  const Media reopened(folder.path(), nullptr);
  EXPECT_THAT(folder.files(), ElementsAre("a.mp4", "folder.part/kept"));
}

TEST_F(MediaCache, TheAssetScopeEndsAtTheFolderHoweverAPathLeavesIt) {
  for (const char* name : {"media/en/a.mp4", "media-2/a.mp4", "data/journal.json"}) folder.put(name, "");
  // The link lies inside media but leads out of it, so the path has to be resolved before it is
  // compared.
  fs::create_symlink(folder / "data", folder / "media/out");
  const Media scoped(folder / "media", nullptr);
  EXPECT_EQ(scoped.fileInScope(folder / "media/en/../en/a.mp4"), fs::canonical(folder / "media/en/a.mp4"));
  // media-2 begins with the same letters as media but is its neighbour, and media/en is inside but
  // is a folder, not a file.
  for (const char* name : {"media-2/a.mp4", "media/../data/journal.json", "media/out/journal.json", "media/en"}) {
    EXPECT_EQ(scoped.fileInScope(folder / name), std::nullopt) << name;
  }
}

}  // namespace
}  // namespace mv::shell
