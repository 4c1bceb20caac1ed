// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program/installation_services.h"

#include "platform/files/host_names.h"
#include "platform/files/host_paths.h"
#include "platform/files/mapped_file_system.h"
#include "platform/files/user_folders.h"
#include "platform/openmohaa/openmohaa_home.h"
#include "platform/wine/wine_registry.h"

#include <QDir>
#include <QFileInfo>

namespace kornblitz {

namespace {

// A cue player that plays nothing, for a run without a factory.
class NoCues final : public CuePlayer {
public:
    void playCue(const std::string&) override {}
};

// A Wine prefix's registry and the places it names.
class PrefixEditions final : public EditionPlaces {
public:
    explicit PrefixEditions(const QString& prefix) : m_registry(prefix), m_places(m_registry) {}
    std::string gameFolder(const FinderLookup& lookup) override { return m_places.gameFolder(lookup); }

private:
    WineRegistry m_registry;
    RegistryEditionPlaces m_places;
};

}  // namespace

// Everything that differs between the kinds of installation, one row each
// (named: the bound installation holds its row).
namespace installation_kinds {

struct KindRow {
    InstallationKind kind;
    // The installation's paths: what the core names, as files of the host.
    std::unique_ptr<PathMapper> (*paths)(const QString& folder, const QString& programData);
    // The folder the installation is known by, once its paths are mapped.
    QString (*folder)(const PathMapper& paths, const QString& given);
    InstallationLayout (*layout)(const QString& folder, const QString& programData);
    std::unique_ptr<EditionPlaces> (*editions)(const QString& folder);
    // What the program writes into, made once the installation is chosen.
    QStringList (*foldersToPrepare)(const QString& folder, const InstallationLayout& layout,
                                    const QString& programData);
};

KindRow winePrefixRow() {
    KindRow row{};
    row.kind = InstallationKind::WinePrefix;
    row.paths = [](const QString& folder, const QString&) -> std::unique_ptr<PathMapper> {
        return std::make_unique<WinePathMapper>(folder);
    };
    row.folder = [](const PathMapper& paths, const QString&) {
        return static_cast<const WinePathMapper&>(paths).prefixDir();
    };
    row.layout = [](const QString&, const QString&) { return InstallationLayout::winePrefix(); };
    row.editions = [](const QString& folder) -> std::unique_ptr<EditionPlaces> {
        return std::make_unique<PrefixEditions>(folder);
    };
    row.foldersToPrepare = [](const QString&, const InstallationLayout&, const QString&) {
        return QStringList();
    };
    return row;
}

// Host paths inside the home and the program's folder.
KindRow openMohaaRow() {
    KindRow row{};
    row.kind = InstallationKind::OpenMoHAA;
    row.paths = [](const QString& home, const QString& programData) -> std::unique_ptr<PathMapper> {
        return std::make_unique<HostPathMapper>(QStringList{home, programData});
    };
    row.folder = [](const PathMapper&, const QString& given) { return given; };
    row.layout = [](const QString& home, const QString& programData) {
        return InstallationLayout::openMoHAA(hostBytes(home).toStdString(), programData.toStdString());
    };
    row.editions = [](const QString& home) -> std::unique_ptr<EditionPlaces> {
        return std::make_unique<OpenMohaaHomeEditions>(home);
    };
    // Its backup folder and the sound folder below the program's folder (none
    // without one), each present edition's configs folder.
    row.foldersToPrepare = [](const QString& home, const InstallationLayout& layout,
                              const QString& programData) {
        QStringList folders;
        if (!programData.isEmpty()) {
            folders << QString::fromStdString(layout.soundFolder)
                    << QString::fromStdString(layout.backupPrefix).section(QLatin1Char('/'), 0, -2);
        }
        for (GameEdition edition : kAllEditions) {
            const QString mod = QString::fromStdString(layout.modFolder(home.toStdString(), edition));
            if (QFileInfo(mod).isDir())
                folders << mod + QStringLiteral("/configs");
        }
        return folders;
    };
    return row;
}

const KindRow& rowOf(InstallationKind kind) {
    static const KindRow rows[] = {winePrefixRow(), openMohaaRow()};
    for (const KindRow& row : rows)
        if (row.kind == kind)
            return row;
    return rows[0];
}

}  // namespace installation_kinds

using installation_kinds::KindRow;
using installation_kinds::rowOf;

struct InstallationServices::Bound {
    Bound(const KindRow& kindRow, const QString& given, const QString& data,
          const CuePlayerFactory& makeCuePlayer)
        : row(kindRow),
          programData(data),
          paths(row.paths(given, data)),
          folder(row.folder(*paths, given)),
          layout(row.layout(folder, data)),
          files(std::make_unique<MappedFileSystem>(*paths)),
          editions(row.editions(folder)),
          cues(makeCuePlayer ? makeCuePlayer(*paths, layout) : std::make_unique<NoCues>()) {}

    const KindRow& row;
    QString programData;
    std::unique_ptr<PathMapper> paths;
    QString folder;
    InstallationLayout layout;
    std::unique_ptr<FileSystem> files;
    std::unique_ptr<EditionPlaces> editions;
    std::unique_ptr<CuePlayer> cues;
};

InstallationServices::InstallationServices(const QString& prefix, CuePlayerFactory makeCuePlayer,
                                           bool decided)
    : m_makeCuePlayer(std::move(makeCuePlayer)), m_decided(decided) {
    m_bound.push_back(
        std::make_unique<Bound>(rowOf(InstallationKind::WinePrefix), prefix, QString(), m_makeCuePlayer));
}

InstallationServices::~InstallationServices() = default;

void InstallationServices::useInstallation(const QString& folder, InstallationKind kind) {
    if (folder != current().folder || kind != current().row.kind) {
        const QString data =
            m_programData.isEmpty() ? inUserFolder(userFolders().dataHome, "/Kornblitz") : m_programData;
        m_bound.push_back(std::make_unique<Bound>(rowOf(kind), folder, data, m_makeCuePlayer));
    }
    m_layout = current().layout;
    m_decided = true;
    if (m_waitingCue) {
        std::string cue = *m_waitingCue;
        m_waitingCue.reset();
        // Named while the layout was not yet known: the same cue in the sound
        // folder of the installation chosen.
        if (cue.rfind(m_waitingCueFolder, 0) == 0)
            cue = m_layout.soundFolder + cue.substr(m_waitingCueFolder.size());
        current().cues->playCue(cue);
    }
}

void InstallationServices::prepareForWriting() {
    const Bound& bound = current();
    for (const QString& folder : bound.row.foldersToPrepare(bound.folder, bound.layout, bound.programData))
        QDir().mkpath(folder);
}

QString InstallationServices::folder() const { return m_bound.back()->folder; }

FileSystem& InstallationServices::files() { return *current().files; }

EditionPlaces& InstallationServices::editions() { return *current().editions; }

// Only the latest cue waits: a later one would have cut it off anyway.
void InstallationServices::Cues::playCue(const std::string& path) {
    if (!m_owner.m_decided) {
        m_owner.m_waitingCue = path;
        m_owner.m_waitingCueFolder = m_owner.m_layout.soundFolder;
        return;
    }
    m_owner.current().cues->playCue(path);
}

}  // namespace kornblitz
