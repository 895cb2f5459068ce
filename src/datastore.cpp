#include "datastore.h"

#include <algorithm>
#include <system_error>

#include "support/error.h"
#include "support/json.h"
#include "text-files.h"

namespace mv::shell {
namespace {

namespace fs = std::filesystem;

bool isRecord(std::string_view key) { return key.ends_with(".json") && key.find('/') == std::string_view::npos; }

/// The whole journal is read on demand: what a check needs of it is in a file of its own.
constexpr std::string_view kWholeJournal = "journal.json";

bool isSmallCache(std::string_view key) {
  return key.ends_with(".json") && (key.starts_with("cache/funding_") || key.starts_with("cache/pairs_"));
}

std::string cacheKeyOf(const Path& file) { return "cache/" + file.filename().string(); }

bool readsAsJson(const Path& file) {
  try {
    return parseJson(readText(file)).has_value();
  } catch (const std::runtime_error&) {
    return false;
  }
}

Path unusedDamagedName(const Path& file) {
  Path name = file.string() + ".damaged";
  for (int number = 2; fs::exists(fs::symlink_status(name)); ++number) {
    name = file.string() + ".damaged-" + std::to_string(number);
  }
  return name;
}

/// Runs a write and names its record in a failure: the system's reason alone does not say what was not saved.
template <typename Write>
void saving(const std::string& key, Write write) {
  try {
    write();
  } catch (const std::system_error& failure) {
    fail("Не удалось сохранить {0} в папке данных: {1}", key, failure.code().message());
  }
}

}  // namespace

bool validStoreKey(std::string_view key) {
  const auto parts = split(key, '/');
  return parts.size() <= 2 && std::all_of(parts.begin(), parts.end(),
                                          [](std::string_view part) { return isPlainName(part) && part != "."; });
}

std::map<std::string, std::string> StoreFolder::snapshot() {
  std::map<std::string, std::string> texts;
  missed_.clear();
  const auto take = [&](const std::string& key) {
    if (!validStoreKey(key) || !(isRecord(key) || isSmallCache(key)) || key == kWholeJournal) return;
    try {
      texts.emplace(key, readText(folder_ / key));
    } catch (const std::runtime_error&) {
      missed_.insert(key);
    }
  };
  for (const Path& file : entriesOf(folder_)) take(file.filename().string());
  for (const Path& file : entriesOf(folder_ / "cache")) take(cacheKeyOf(file));
  return texts;
}

std::optional<std::string> StoreFolder::load(const std::string& key) const { return readTextIfPresent(fileOf(key)); }

void StoreFolder::write(const std::string& key, std::string_view text) {
  const Path file = fileOf(key);
  const Path temporary = Path(file).replace_extension("tmp");
  saving(key, [&] {
    fs::create_directories(file.parent_path());
    platform::writeFile(temporary, text);
    if (isRecord(key) && isDamaged(key, file)) platform::moveOver(file, unusedDamagedName(file));
    platform::moveOver(temporary, file);
  });
  missed_.erase(key);
  if (isRecord(key)) written_[key] = stampOf(file);
}

void StoreFolder::append(const std::string& key, const std::string& line) const {
  if (!key.ends_with(".jsonl")) fail("Дописывать можно только журнал .jsonl: {0}", key);
  const Path file = fileOf(key);
  saving(key, [&] {
    fs::create_directories(file.parent_path());
    platform::appendToFile(file, line + '\n');
  });
}

void StoreFolder::clearCandles() const {
  for (const Path& file : entriesOf(folder_ / "cache")) {
    const std::string key = cacheKeyOf(file);
    if (key.ends_with(".json") && !isSmallCache(key)) fs::remove(file);
  }
}

StoreFolder::Stamp StoreFolder::stampOf(const Path& file) { return {fs::file_size(file), fs::last_write_time(file)}; }

Path StoreFolder::fileOf(const std::string& key) const {
  if (!validStoreKey(key)) fail("Неверный ключ хранилища: {0}", key);
  return folder_ / key;
}

bool StoreFolder::isDamaged(const std::string& key, const Path& file) const {
  if (!isRegularFile(file)) return false;
  if (missed_.contains(key)) return true;
  const auto own = written_.find(key);
  if (own != written_.end() && own->second == stampOf(file)) return false;
  return !readsAsJson(file);
}

}  // namespace mv::shell
