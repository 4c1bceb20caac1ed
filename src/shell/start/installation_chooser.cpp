// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/start/installation_chooser.h"

#include "files/installed_editions.h"
#include "shell/desktop/announcer.h"
#include "shell/desktop/desktop.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kornblitz {

namespace {

// Says which kinds of installation the list holds.
QString promptText(const std::vector<FoundInstallation>& prefixes) {
    // One OpenMoHAA folder among three entries gives 1, neither 0 nor 3, and so the mixed wording.
    // An empty list would count 0 and get the Wine wording.
    const auto homes = std::count_if(prefixes.begin(), prefixes.end(), [](const FoundInstallation& prefix) {
        return prefix.kind == InstallationKind::OpenMoHAA;
    });
    if (homes == 0)
        return InstallationChooser::tr(
            "Das Spiel ist in mehreren Wine-Präfixen installiert. Welches soll Kornblitz bearbeiten?");
    if (homes == static_cast<long>(prefixes.size()))
        return InstallationChooser::tr(
            "Das Spiel ist in mehreren OpenMoHAA-Ordnern installiert. Welchen soll Kornblitz bearbeiten?");
    return InstallationChooser::tr(
        "Das Spiel ist in Wine-Präfixen und OpenMoHAA-Ordnern installiert. Welche "
        "Installation soll Kornblitz bearbeiten?");
}

}  // namespace

// Adds one row per entry in the order of `prefixes` and keeps a copy in that order, so a row
// number is also the index `chosen` looks up. Sorting or filtering the list widget alone would
// return the wrong installation.
InstallationChooser::InstallationChooser(const std::vector<FoundInstallation>& prefixes,
                                         const std::string& preselected, const QString& home, QWidget* parent)
    : QDialog(parent), m_prefixes(prefixes) {
    setObjectName(QStringLiteral("installationChooser"));
    setWindowTitle(tr("Installation wählen"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // Read by its text; the words for a screen reader go into the description.
    auto* prompt = new QLabel(promptText(prefixes), this);
    prompt->setObjectName(QStringLiteral("promptLabel"));
    prompt->setWordWrap(true);

    m_list = named(new QListWidget(this), "prefixList", tr("Installationen"));
    m_list->setAccessibleDescription(tr("Starter, Ordner und gefundene Ausgaben je Installation"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Stays at the first row when no folder equals `preselected`; if several do, the last of them
    // is highlighted.
    int current = 0;
    for (std::size_t i = 0; i < prefixes.size(); ++i) {
        m_list->addItem(rowText(prefixes[i], home));
        if (prefixes[i].folder == preselected)
            current = static_cast<int>(i);
    }
    m_list->setCurrentRow(current);
    // The column hint measures the rows, so they must have been added by now. A widest row of 300
    // pixels gives 324 and the minimum of 420 applies; one of 500 gives 524.
    m_list->setMinimumWidth(std::max(420, m_list->sizeHintForColumn(0) + 24));
    // Key presses meant for the list pass through `eventFilter` first, which is where Enter
    // becomes the choice.
    m_list->installEventFilter(this);

    m_ok = named(new QPushButton(tr("OK"), this), "okButton", tr("OK"));
    m_cancel = named(new QPushButton(tr("Abbrechen"), this), "cancelButton", tr("Abbrechen"));
    // Enter acts only on the list's row.
    for (QPushButton* button : {m_ok, m_cancel}) {
        // Push buttons inside a QDialog are auto-default unless told otherwise, and Enter would
        // then press one of them.
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    // The short names at each row's end, spelt out once.
    auto* legend = new QLabel(tr("AA: Allied Assault, SH: Spearhead, BT: Breakthrough"), this);
    legend->setObjectName(QStringLiteral("legendLabel"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_list);
    layout->addWidget(legend);
    layout->addLayout(buttons);
    // Of fixed size: the window manager then draws no resize handle under the
    // buttons, and the list needs no more room than it has.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    m_list->setFocus();
    // Orca reads the list but not its highlighted row when the window opens.
    QTimer::singleShot(0, this, [this] {
        // The zero timer fires once the event loop runs, not inside the constructor, and reads the
        // row current at that moment. With `this` as context, the call is dropped if the dialog is
        // destroyed first. An empty list has no current item and announces nothing.
        if (const QListWidgetItem* item = m_list->currentItem())
            announce(this, tr("Markiert: %1").arg(item->text()));
    });
}

// Accepts the dialog when Enter is pressed in the list. Returning true stops the key there;
// everything else, Escape included, goes on to the usual handling.
bool InstallationChooser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return is the main key and Enter the one on the keypad, so both are tested. Without a
        // current row the key is not taken, since there would be nothing to choose.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_list->currentRow() >= 0) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Looks the current row up in the copied list. With no current row, which is -1, the result is a
// default-constructed installation instead of an access outside the vector.
FoundInstallation InstallationChooser::chosen() const {
    const int row = m_list->currentRow();
    return row >= 0 && row < static_cast<int>(m_prefixes.size()) ? m_prefixes[static_cast<std::size_t>(row)]
                                                                 : FoundInstallation{};
}

QString InstallationChooser::rowText(const FoundInstallation& prefix, const QString& home) {
    QString folder = QString::fromStdString(prefix.folder);
    // The slash after `home` keeps a longer sibling name from matching: with home "/home/ann",
    // "/home/ann/Games" becomes "~/Games" while "/home/anna/Games" stays whole. The home folder
    // itself becomes "~". A home of "/" is left out, as shortening by it would only disguise
    // absolute paths.
    if (!home.isEmpty() && home != QLatin1String("/") &&
        (folder == home || folder.startsWith(home + QLatin1Char('/'))))
        folder = QLatin1Char('~') + folder.mid(home.size());
    return QString::fromStdString(prefix.launcher) + QStringLiteral(" — ") + folder + QStringLiteral(" — ") +
           QString::fromStdString(editionCodes(prefix.editions, ", "));
}

}  // namespace kornblitz
