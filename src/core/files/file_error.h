// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/game_edition.h"
#include "host/file_system.h"
#include "text/translatable.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kornblitz {

// What could not be done with a file.
enum class FileAction {
    Create,  // written, or copied to
    Open,    // read
};

// Raised when a file cannot be created or opened. It carries what failed,
// the path as the installation names it (a Windows path in a prefix), the
// system's reason and the host path; the window's error box says all of it
// in the player's language. what() is the plain "Cannot create file <path>".
class FileError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // A message in words of its own: `text` is marked for the translation
    // (context "Files") and holds %1, %2, ... for `arguments`.
    FileError(const char* text, std::vector<std::string> arguments)
        : std::runtime_error(fillIn(text, arguments)), m_text(text), m_arguments(std::move(arguments)) {}

    // The marked text and its arguments; null for the messages that are the
    // same in every language ("Cannot create file …").
    const char* text() const { return m_text; }
    const std::vector<std::string>& arguments() const { return m_arguments; }

    static FileError cannotCreate(const std::string& path, FileProblem problem = {}) {
        return FileError(FileAction::Create, path, std::move(problem));
    }
    static FileError cannotOpen(const std::string& path, FileProblem problem = {}) {
        return FileError(FileAction::Open, path, std::move(problem));
    }
    // A backup of an edition that was never saved: not there to be loaded.
    static FileError missingBackup(const std::string& path, GameEdition edition, FileProblem problem) {
        FileError error = cannotOpen(path, std::move(problem));
        error.m_missingBackupOf = edition;
        return error;
    }

    // Set for the errors of cannotCreate and cannotOpen.
    const std::optional<FileAction>& action() const { return m_action; }
    const std::string& path() const { return m_path; }
    const FileProblem& problem() const { return m_problem; }
    const std::optional<GameEdition>& missingBackupOf() const { return m_missingBackupOf; }

private:
    FileError(FileAction action, const std::string& path, FileProblem problem)
        : std::runtime_error((action == FileAction::Create ? "Cannot create file " : "Cannot open file ") +
                             path),
          m_action(action),
          m_path(path),
          m_problem(std::move(problem)) {}

    const char* m_text = nullptr;
    std::vector<std::string> m_arguments;
    std::optional<FileAction> m_action;
    std::string m_path;
    FileProblem m_problem;
    std::optional<GameEdition> m_missingBackupOf;
};

}  // namespace kornblitz
