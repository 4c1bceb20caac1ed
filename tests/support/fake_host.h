// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "host/blocking_wait.h"
#include "host/browser.h"
#include "host/cue_player.h"
#include "host/edition_places.h"
#include "host/event_pump.h"
#include "host/file_system.h"
#include "host/installation.h"
#include "host/registry.h"
#include "host/running_games.h"

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace kornblitz::testing {

// An in-memory file system keyed by Windows path as written. Folders are not
// modelled: a path is writable unless it is listed in `unwritable`.
class FakeFileSystem final : public FileSystem {
public:
    bool writeWholeFile(const std::string& path, std::string_view bytes) override {
        log.push_back("write " + path);
        if (unwritable.count(path))
            return false;
        files[path] = std::string(bytes);
        return true;
    }
    std::optional<std::string> readWholeFile(const std::string& path, std::size_t limit) override {
        log.push_back("read " + path);
        const auto it = files.find(path);
        if (it == files.end() || unreadable.count(path))
            return std::nullopt;
        return it->second.substr(0, limit);
    }
    bool isPlainFile(const std::string& path) override { return files.count(path) > 0; }
    bool entryExists(const std::string& path) override {
        return files.count(path) || otherEntries.count(path);
    }
    // Only a question: it leaves no trace in the log.
    bool canRead(const std::string& path) override { return files.count(path) && !unreadable.count(path); }
    void setReadOnly(const std::string& path, bool readOnly) override {
        if (!files.count(path))
            return;
        log.push_back((readOnly ? "protect " : "unprotect ") + path);
        if (readOnly)
            readOnlyFiles.insert(path);
        else
            readOnlyFiles.erase(path);
    }
    void copyFileNoOverwrite(const std::string& from, const std::string& to) override {
        log.push_back("copy " + from + " -> " + to);
        if (files.count(from) && !files.count(to))
            files[to] = files[from];
    }
    CopyOutcome copyFileUnlessPresent(const std::string& from, const std::string& to) override {
        log.push_back("keep " + from + " -> " + to);
        if (files.count(to))
            return files[to].empty() ? CopyOutcome::Failed : CopyOutcome::TargetExisted;
        if (!files.count(from) || unreadable.count(from) || unwritable.count(to))
            return CopyOutcome::Failed;
        files[to] = files[from];
        return CopyOutcome::Copied;
    }
    void deleteFile(const std::string& path) override {
        log.push_back("delete " + path);
        files.erase(path);
        readOnlyFiles.erase(path);
    }

    std::map<std::string, std::string> files;
    std::set<std::string> readOnlyFiles;
    std::set<std::string> unwritable;
    std::set<std::string> unreadable;
    // What stands at a path without being a file that can be read: a link
    // leading nowhere, a folder.
    std::set<std::string> otherEntries;
    std::vector<std::string> log;
};

class RecordingCuePlayer final : public CuePlayer {
public:
    void playCue(const std::string& path) override { played.push_back(path); }
    std::vector<std::string> played;
};

class RecordingWait final : public BlockingWait {
public:
    void wait(int milliseconds) override { waits.push_back(milliseconds); }
    std::vector<int> waits;
};

class CountingPump final : public EventPump {
public:
    void processPendingEvents() override { ++count; }
    int count = 0;
};

// Registry values by (root, key path, value name) exactly as the caller spells
// them; a value listed in `notText` raises the reader's type error.
class FakeRegistry final : public Registry {
public:
    std::string readRegistryText(RegistryRoot root, const std::string& keyPath,
                                 const std::string& valueName) override {
        reads.push_back(keyPath + valueName);
        const auto key = std::make_tuple(root, keyPath, valueName);
        if (notText.count(key))
            throw RegistryError("Invalid data type for '" + valueName + "'");
        const auto it = values.find(key);
        return it == values.end() ? std::string() : it->second;
    }

    using Key = std::tuple<RegistryRoot, std::string, std::string>;
    std::map<Key, std::string> values;
    std::set<Key> notText;
    std::vector<std::string> reads;
};

// Says whether the engine runs as told, and counts how often it was asked.
class FakeRunningGames final : public RunningGames {
public:
    bool openMohaaRunning() override {
        ++asked;
        return running;
    }
    bool running = false;
    int asked = 0;
};

class RecordingBrowser final : public Browser {
public:
    bool openUrl(const std::string& url) override {
        opened.push_back(url);
        return opens;
    }
    std::vector<std::string> opened;
    bool opens = true;  // false: a desktop without a browser
};

// Files, cues and a layout (and where the editions are, when a test asks
// for them) as one installation.
class InstallationOf final : public Installation {
public:
    InstallationOf(FileSystem& files, CuePlayer& cues, const InstallationLayout& layout,
                   EditionPlaces* editions = nullptr)
        : m_files(files), m_cues(&cues), m_layout(layout), m_editions(editions) {}
    // Where nothing is heard.
    InstallationOf(FileSystem& files, const InstallationLayout& layout)
        : m_files(files), m_cues(&m_silence), m_layout(layout), m_editions(nullptr) {}

    FileSystem& files() override { return m_files; }
    CuePlayer& cues() override { return *m_cues; }
    EditionPlaces& editions() override { return m_editions ? *m_editions : m_nowhere; }
    const InstallationLayout& layout() const override { return m_layout; }

private:
    class Silence final : public CuePlayer {
    public:
        void playCue(const std::string&) override {}
    };
    class Nowhere final : public EditionPlaces {
    public:
        std::string gameFolder(const FinderLookup&) override { return {}; }
    };

    Silence m_silence;
    FileSystem& m_files;
    CuePlayer* m_cues;
    const InstallationLayout& m_layout;
    EditionPlaces* m_editions;
    Nowhere m_nowhere;
};

}  // namespace kornblitz::testing
