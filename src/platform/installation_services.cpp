// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/installation_services.h"

#include "platform/host_names.h"
#include "platform/host_paths.h"
#include "platform/openmohaa_home.h"
#include "platform/mapped_file_system.h"
#include "platform/user_folders.h"
#include "platform/wine_registry.h"

#include <QDir>
#include <QFileInfo>

namespace kornblitz {

namespace {

// A cue player that plays nothing, for a home without a factory of its own.
class NoCues final : public CuePlayer {
public:
    // Bundles what one installation needs, from path mapping and file access to edition places and
    // a cue player, for a Wine prefix or an OpenMoHAA home. Choosing another installation appends
    // a new Bound and keeps the earlier ones, so references handed out by files() and editions()
    // are not cut off by the switch. Until useInstallation() has decided, a cue is held back, and
    // it is then played by the chosen installation's own player.
    void playCue(const std::string&) override {}
};

}  // namespace

struct InstallationServices::Bound {
    // A Wine prefix.
    Bound(const QString& prefix, const CuePlayerFactory& makeCuePlayer)
        : folder(prefix), kind(InstallationKind::WinePrefix), layout(InstallationLayout::winePrefix()) {
        auto wine = std::make_unique<WinePathMapper>(prefix);
        // Taken before the move below; moving the pointer leaves the mapper where it is, so the
        // reference stays good.
        const WinePathMapper& winePaths = *wine;
        // The mapper's own form of the prefix replaces the one passed in, and useInstallation()
        // compares against this form.
        folder = winePaths.prefixDir();
        paths = std::move(wine);
        files = std::make_unique<MappedFileSystem>(*paths);
        registry = std::make_unique<WineRegistry>(winePaths.prefixDir());
        editions = std::make_unique<RegistryEditionPlaces>(*registry);
        cues = makeCuePlayer(winePaths);
    }

    // An OpenMoHAA home: host paths inside the home and the program's folder.
    Bound(const QString& home, const QString& programData, const HomeCuePlayerFactory& makeCuePlayer)
        : folder(home),
          kind(InstallationKind::OpenMoHAA),
          layout(InstallationLayout::openMoHAA(hostBytes(home).toStdString(), programData.toStdString())) {
        // An empty programData is no absolute path, so HostPathMapper drops it and only the home
        // can be reached.
        paths = std::make_unique<HostPathMapper>(QStringList{home, programData});
        hasProgramData = !programData.isEmpty();
        files = std::make_unique<MappedFileSystem>(*paths);
        editions = std::make_unique<OpenMohaaHomeEditions>(home);
        // An empty factory is allowed and gives a silent player, so `cues` need not be checked for
        // that case.
        cues = makeCuePlayer ? makeCuePlayer(*paths, layout) : std::make_unique<NoCues>();
    }

    QString folder;
    bool hasProgramData = false;  // a home's; without one no backup can be written
    InstallationKind kind;
    InstallationLayout layout;
    // The order matters: members are destroyed from the last to the first, so the mapper outlives
    // the file system that refers to it, and the registry outlives the editions built on it.
    std::unique_ptr<PathMapper> paths;
    std::unique_ptr<FileSystem> files;
    std::unique_ptr<Registry> registry;  // a Wine prefix's
    std::unique_ptr<EditionPlaces> editions;
    std::unique_ptr<CuePlayer> cues;
};

InstallationServices::InstallationServices(const QString& prefix, CuePlayerFactory makeCuePlayer,
                                           bool decided)
    : m_makeCuePlayer(std::move(makeCuePlayer)), m_decided(decided) {
    // Uses the member, since the parameter has already been moved from.
    m_bound.push_back(std::make_unique<Bound>(prefix, m_makeCuePlayer));
}

InstallationServices::~InstallationServices() = default;

// Affects only homes bound afterwards, so it has to come before the useInstallation() call that
// chooses a home.
void InstallationServices::setHomeSupport(HomeCuePlayerFactory makeCuePlayer, QString programData) {
    m_makeHomeCuePlayer = std::move(makeCuePlayer);
    m_programData = std::move(programData);
}

void InstallationServices::useInstallation(const QString& folder, InstallationKind kind) {
    // The same folder and kind again keep the current Bound, but the steps after this block still
    // run, so this is also how the installation from the constructor gets confirmed.
    if (folder != current().folder || kind != current().kind) {
        if (kind == InstallationKind::WinePrefix) {
            m_bound.push_back(std::make_unique<Bound>(folder, m_makeCuePlayer));
        } else {
            // Without a usable data home inUserFolder() returns nothing, and the home is then
            // bound without program data.
            const QString data =
                m_programData.isEmpty() ? inUserFolder(userFolders().dataHome, "/Kornblitz") : m_programData;
            m_bound.push_back(std::make_unique<Bound>(folder, data, m_makeHomeCuePlayer));
        }
    }
    m_layout = current().layout;
    m_decided = true;
    if (m_waitingCue) {
        // Taken out and reset before playing, so a later call does not play it again. With a noted
        // folder "/a/sound" and a new one "/b/sound", "/a/sound/x.wav" becomes "/b/sound/x.wav"; a
        // cue from elsewhere keeps its path.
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
    if (bound.kind != InstallationKind::OpenMoHAA)
        return;
    const InstallationLayout& layout = bound.layout;
    if (bound.hasProgramData) {
        QDir().mkpath(QString::fromStdString(layout.soundFolder));
        // The prefix ends in the start of a file name, so its last part is cut off: "/d/b/x"
        // creates "/d/b".
        QDir().mkpath(QString::fromStdString(layout.backupPrefix).section(QLatin1Char('/'), 0, -2));
    }
    for (GameEdition edition : kAllEditions) {
        const QString mod = QString::fromStdString(layout.modFolder(bound.folder.toStdString(), edition));
        // mkpath() would create missing parents too, so the check keeps mod folders from appearing
        // for editions that are not there.
        if (QFileInfo(mod).isDir())
            QDir(mod).mkpath(QStringLiteral("configs"));
    }
}

QString InstallationServices::folder() const { return m_bound.back()->folder; }

FileSystem& InstallationServices::files() { return *current().files; }

EditionPlaces& InstallationServices::editions() { return *current().editions; }

// Only the latest cue waits: a later one would have cut it off anyway.
void InstallationServices::Cues::playCue(const std::string& path) {
    if (!m_owner.m_decided) {
        m_owner.m_waitingCue = path;
        // The folder is noted along with the cue because useInstallation() overwrites m_layout
        // before it rewrites the path.
        m_owner.m_waitingCueFolder = m_owner.m_layout.soundFolder;
        return;
    }
    m_owner.current().cues->playCue(path);
}

}  // namespace kornblitz
