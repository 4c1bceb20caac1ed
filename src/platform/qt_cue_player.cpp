/*
 * Plays cue files through one QSoundEffect that lives on a worker thread. PlayCue() maps and
 * checks the path on the caller's thread, then queues the play to the worker. Playback errors
 * travel back as an alert queued to the application object's thread.
 */
#include "platform/qt_cue_player.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace kornblitz {

class CueWorker final : public QObject {
public:
    explicit CueWorker(std::function<void()> alert) : m_alert(std::move(alert)) {}

    void play(const QUrl& source) {
        // Created on the first play, not in the constructor, so that the effect belongs to the
        // worker's thread.
        if (!m_effect) {
            m_effect = new QSoundEffect(this);
            QObject::connect(m_effect, &QSoundEffect::statusChanged, this, [this] {
                if (m_effect->status() == QSoundEffect::Error)
                    alertOnMainThread();
            });
        }
        m_effect->stop();
        // Setting an unchanged source reports no new status, so a file that failed before must
        // raise its alert here.
        if (m_effect->source() == source && m_effect->status() == QSoundEffect::Error) {
            alertOnMainThread();
            return;
        }
        m_effect->setSource(source);
        m_effect->play();
    }

private:
    void alertOnMainThread() {
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, m_alert, Qt::QueuedConnection);
    }

    std::function<void()> m_alert;
    QSoundEffect* m_effect = nullptr;
};

QtCuePlayer::QtCuePlayer(const WinePathMapper& paths, std::function<void()> alert)
    : m_paths(paths), m_alert(std::move(alert)) {
    m_thread.setObjectName(QStringLiteral("cue player"));
    m_worker = new CueWorker(m_alert);
    m_worker->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

QtCuePlayer::~QtCuePlayer() {
    // Ends the event loop, then waits, because m_thread must not be destroyed while it runs.
    m_thread.quit();
    m_thread.wait();
}

void QtCuePlayer::PlayCue(const std::string& windowsPath) {
    const std::optional<QString> host = m_paths.toHostPath(windowsPath);
    if (!host || !QFileInfo(*host).isFile()) {
        m_alert();
        return;
    }
    const QUrl source = QUrl::fromLocalFile(*host);
    CueWorker* worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker, source] { worker->play(source); }, Qt::QueuedConnection);
}

}  // namespace kornblitz
