// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/model_chooser.h"

#include "document/cfg_document.h"
#include "models/player_model.h"
#include "shell/desktop/accessible_roles.h"
#include "shell/desktop/announcer.h"
#include "shell/desktop/desktop.h"
#include "shell/desktop/focus_order.h"
#include "shell/desktop/window_fit.h"
#include "shell/pictures/chooser_pictures.h"
#include "shell/pictures/sharp_picture.h"
#include "shell/windows/error_box.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <iterator>
#include <optional>
#include <utility>

namespace kornblitz {

namespace {

const QColor kStripColour(98, 98, 0);
const QColor kYellow(255, 230, 0);

// A portrait that answers a double-click, and Enter or Space when it has the
// focus. The arrow keys move the focus among the portraits of its side; of
// each side one portrait is the Tab stop, the one last focused, so that Tab
// leaves the grid. A click gives no focus: the focus ring (showFocusRings)
// shows only for the keyboard.
// The cvar slot the models of a side write.
std::size_t modelSlot(ModelSide side) {
    // The first model of the side answers for all of them, so the models of one side have to share
    // one slot in the table.
    for (const PlayerModel& model : kPlayerModels) {
        if (model.side == side)
            return model.slot;
    }
    // Reached only for a side without any model in the table.
    return 0;
}

// Choosing and moving are kept apart: the callback given at construction makes the choice, while
// moveFocus() walks through the grid without changing it.
class Portrait final : public QLabel {
public:
    Portrait(QWidget* parent, ModelSide side, std::function<void()> onDoubleClick)
        : QLabel(parent), m_side(side), m_onDoubleClick(std::move(onDoubleClick)) {
        // Portraits start outside the Tab order; orderTabStops() later lets in the first of each
        // side.
        setFocusPolicy(Qt::NoFocus);
        // Uses the chooser's tr() so that the text is looked up in the same translation context as
        // the window's other texts.
        setAccessibleDescription(ModelChooser::tr("Doppelklick oder Eingabetaste wählt dieses Modell"));
    }

    ModelSide side() const { return m_side; }

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override { m_onDoubleClick(); }

    void keyPressEvent(QKeyEvent* event) override {
        // The handled keys return without calling the base class, so the event stays accepted.
        // Passed on, Enter would reach QDialog, which presses its default button with it. Other
        // keys go to the base class and from there can reach the window.
        switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Space:
                m_onDoubleClick();
                return;
            case Qt::Key_Left:
                moveFocus(-1, 0);
                return;
            case Qt::Key_Right:
                moveFocus(1, 0);
                return;
            case Qt::Key_Up:
                moveFocus(0, -1);
                return;
            case Qt::Key_Down:
                moveFocus(0, 1);
                return;
            default:
                QLabel::keyPressEvent(event);
        }
    }

private:
    // The nearest portrait of the same side in that direction, in the same
    // row or column; the focus stays where there is none.
    void moveFocus(int dx, int dy) {
        Portrait* best = nullptr;
        int bestDistance = 0;
        const auto siblings = parentWidget()->findChildren<Portrait*>(QString(), Qt::FindDirectChildrenOnly);
        for (Portrait* other : siblings) {
            if (other == this || other->m_side != m_side)
                continue;
            // `along` is the distance in the wanted direction and `across` the offset from the row
            // or column. Going right from x = 88, portraits at 152 and 216 give 64 and 128, so the
            // nearer one wins; one at 24 gives -64 and is left out.
            const QPoint step = other->pos() - pos();
            const int along = dx != 0 ? step.x() * dx : step.y() * dy;
            const int across = dx != 0 ? step.y() : step.x();
            if (along <= 0 || across != 0)
                continue;
            if (!best || along < bestDistance) {
                best = other;
                bestDistance = along;
            }
        }
        // At the edge of the grid nothing lies further on; there is no wrapping round to the other
        // end.
        if (!best)
            return;
        // The Tab stop moves along with the focus: the new portrait becomes one and the old one
        // stops being one. Without the second half, Tab would stop at each portrait visited so
        // far.
        best->setFocusPolicy(Qt::TabFocus);
        best->setFocus(Qt::OtherFocusReason);
        setFocusPolicy(Qt::NoFocus);
    }

    ModelSide m_side;
    // The callback captures the chooser. That holds because the portrait is the chooser's child
    // and is destroyed along with it.
    std::function<void()> m_onDoubleClick;
};

// The texts are only marked for translation in the table; tr() translates them where the widgets
// are made.
struct SideLayout {
    ModelSide side;
    const char* title;
    const char* titleName;
    const char* frameName;
    const char* frameAccessibleName;
    int left;  // of the side's title and frame
};

constexpr SideLayout kSides[] = {
    {ModelSide::Allied, QT_TRANSLATE_NOOP("kornblitz::ModelChooser", "Allies Soldiers"), "alliedTitle",
     "alliedGrid", QT_TRANSLATE_NOOP("kornblitz::ModelChooser", "Alliierte Spielerskins"), 16},
    {ModelSide::Axis, QT_TRANSLATE_NOOP("kornblitz::ModelChooser", "Axe Soldiers"), "axisTitle", "axisGrid",
     QT_TRANSLATE_NOOP("kornblitz::ModelChooser", "Achsen Spielerskins"), 696},
};
static_assert(std::size(kSides) == 2);

// Columns count from 1. Allied row 2, column 3 gives x = 24 + 64 * 2 = 152 and y = 176. Both
// starting values lie 8 inside the left edge of their side's frame, 16 and 696.
QPoint gridPlace(ModelSide side, int row, int column) {
    const int left = side == ModelSide::Allied ? 24 : 704;
    return {left + 64 * (column - 1), row == 1 ? 56 : 176};
}

void paintText(QWidget* widget, const QColor& text, const QColor& background) {
    QPalette palette = widget->palette();
    // All three colour groups are set because the choice fields are disabled: with the disabled
    // group left alone they would show the style's greyed text.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Window, background);
    }
    widget->setPalette(palette);
    // A plain label does not paint its palette's background unless this is switched on.
    widget->setAutoFillBackground(true);
}

}  // namespace

// The tab order comes last because it needs the portraits and the save button. The create methods
// also fix the stacking: children made later lie above earlier ones.
ModelChooser::ModelChooser(Services& services, CfgDocument& document, QWidget* parent)
    : QDialog(parent), m_services(services), m_document(document) {
    setWindowTitle(tr("Spielerskins"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedClientSize(this, 1362, 417);
    setBackground(this, Qt::black);

    createTitles();
    createGrids();
    createChoiceFields();
    createBottomStrip();
    fitToScreen(this, WindowPlacement::AsPlaced);
    orderTabStops();
}

// The Allied grid, the Axis grid, the save button. Of each grid only one
// portrait is a Tab stop at a time, the top left one to begin with. The save
// button keeps the focus the window opens with.
void ModelChooser::orderTabStops() {
    QList<QWidget*> chain;
    for (const SideLayout& side : kSides) {
        QList<QWidget*> grid;
        for (Portrait* portrait : findChildren<Portrait*>()) {
            if (portrait->side() == side.side)
                grid.append(portrait);
        }
        grid = inReadingOrder(grid);
        // After sorting, the first entry is the top left portrait. first() needs a list that is
        // not empty, so each side has to have a portrait.
        grid.first()->setFocusPolicy(Qt::TabFocus);
        chain.append(grid);
    }
    chain.append(m_save);
    chainFocus(chain);
    m_save->setFocus();
}

void ModelChooser::createTitles() {
    QFont font = windowsFont(QStringLiteral("Impact"), 24);
    font.setUnderline(true);
    for (const SideLayout& side : kSides) {
        const QString title = tr(side.title);
        auto* label = describedText(new QLabel(title, this), side.titleName, tr("Überschrift"));
        label->setGeometry(side.left, 8, 649, 33);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(font);
        paintText(label, kYellow, Qt::black);
    }
}

// Frames are made before portraits so that the portraits lie on top of them. Both are children of
// the window, not of the frame, so the positions from gridPlace() are window coordinates and
// moveFocus() can compare them directly.
void ModelChooser::createGrids() {
    for (const SideLayout& side : kSides) {
        auto* frame = named(new QFrame(this), side.frameName, tr(side.frameAccessibleName));
        frame->setGeometry(side.left, 48, 649, 297);
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setLineWidth(2);
        setBackground(frame, QColor(48, 48, 48));
    }
    for (std::size_t row = 0; row < std::size(kPlayerModels); ++row) {
        const PlayerModel& model = kPlayerModels[row];
        const QString name = QString::fromUtf8(model.displayName);
        // `row` is captured by value and is the index that chooseModel() expects. The image name
        // serves as the object name by which showSide() recognises the chosen portrait, so it
        // should occur only once in the table.
        auto* portrait =
            named(new Portrait(this, model.side, [this, row] { chooseModel(row); }), model.image, name);
        portrait->setGeometry(QRect(gridPlace(model.side, model.row, model.column), QSize(55, 103)));
        portrait->setScaledContents(true);
        portrait->setToolTip(name);
        // Nothing counts as chosen until showSide() marks a portrait.
        setAccessibleSelected(portrait, false);
        // The captured reference is to an entry of the static table, not to a loop copy, so it
        // stays valid when the picture is drawn later.
        drawWhenShown(portrait, [&model](qreal ratio) { return portraitPicture(model, ratio); });
    }
    // Not a choice: a picture that fills the one free place and reacts to nothing.
    auto* emblem = named(new QLabel(this), "kornblitzEmblemPicture", tr("Kornblitz Emblem"));
    // One pixel larger than a portrait on each side: 55 + 2 = 57 wide and 103 + 2 = 105 high,
    // moved by 1 to the left and up.
    emblem->setGeometry(QRect(
        gridPlace(kFixedPictureSide, kFixedPictureRow, kFixedPictureColumn) - QPoint(1, 1), QSize(57, 105)));
    emblem->setAlignment(Qt::AlignCenter);
    // Drawing 39 portraits costs more than the rest of the window; it waits
    // until the user first opens the chooser, so that it does not slow the start.
    drawWhenShown(emblem, emblemPicture);
}

void ModelChooser::createChoiceFields() {
    // These hidden labels hold the chosen tags: showSide() writes them and onSaveChoice() reads
    // them back. Their texts are therefore data and must not be decorated or translated.
    m_alliedTag = describedText(new QLabel(this), "alliedTagLabel", tr("Kennung des Alliierten-Skins"));
    m_axisTag = describedText(new QLabel(this), "axisTagLabel", tr("Kennung des Achsen-Skins"));
    m_alliedTag->hide();
    m_axisTag->hide();

    const QFont font = windowsFont(QStringLiteral("Arial Black"), 16, true);
    m_alliedName = describedText(new QLabel(this), "alliedChoiceLabel", tr("Gewählter Alliierten-Skin"));
    m_axisName = describedText(new QLabel(this), "axisChoiceLabel", tr("Gewählter Achsen-Skin"));
    // Centred under the side's grid: 176 + 329 / 2 and 16 + 649 / 2 both give 340.5. The top at
    // 296 leaves room below the second row, which ends at 176 + 103 = 279.
    m_alliedName->setGeometry(176, 296, 329, 33);
    m_axisName->setGeometry(856, 296, 329, 33);
    for (QLabel* field : {m_alliedName, m_axisName}) {
        field->setFont(font);
        field->setAlignment(Qt::AlignCenter);
        field->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The fields only display the choice and take no input; paintText() keeps their colours in
        // the disabled state.
        field->setEnabled(false);
        paintText(field, kYellow, Qt::black);
    }
}

void ModelChooser::createBottomStrip() {
    // Made before the save button, which is its sibling and lies within its area: the strip covers
    // y from 347 to 417, the button from 368 to 401. Created afterwards, the strip would cover the
    // button.
    auto* strip = named(new QFrame(this), "bottomStrip", tr("Leiste"));
    strip->setGeometry(0, 417 - 70, 1362, 70);
    setBackground(strip, kStripColour);

    const QString caption = tr("Auswahl speichern und beenden");
    m_save = named(new QPushButton(QIcon(saveGlyph()), caption, this), "saveChoiceButton", caption);
    m_save->setGeometry(493, 368, 377, 33);
    m_save->setFont(windowsFont(QStringLiteral("Arial Black"), 16, true));
    // Guarded, so an exception while saving ends in the error box and the chooser stays open,
    // since accept() is the last step.
    connect(m_save, &QPushButton::clicked, this,
            guarded(this, &ModelChooser::onSaveChoice, m_services.dialogs));
}

// A choice changes only what the window shows. The document is written in onSaveChoice().
void ModelChooser::chooseModel(std::size_t modelRow) {
    const PlayerModel& model = kPlayerModels[modelRow];
    showSide(model.side, &model);
}

// `model` null: the side shows no choice.
void ModelChooser::showSide(ModelSide side, const PlayerModel* model) {
    // Each side has its own tag and name fields, so a choice on one side leaves the other side's
    // fields as they are.
    const bool allied = side == ModelSide::Allied;
    (allied ? m_alliedTag : m_axisTag)->setText(model ? QString::fromLatin1(model->tag) : QString());
    (allied ? m_alliedName : m_axisName)->setText(model ? QString::fromUtf8(model->displayName) : QString());
    // A screen reader on the portraits hears which one is the side's choice.
    const QString chosen = model ? QString::fromLatin1(model->image) : QString();
    for (Portrait* portrait : findChildren<Portrait*>()) {
        if (portrait->side() == side)
            setAccessibleSelected(portrait, portrait->objectName() == chosen);
    }
    if (const auto* portrait = findChild<const QWidget*>(chosen))
        announce(this, tr("%1 gewählt").arg(portrait->accessibleName()));
}

void ModelChooser::showEvent(QShowEvent* event) {
    for (ModelSide side : {ModelSide::Allied, ModelSide::Axis}) {
        const std::size_t slot = modelSlot(side);
        const std::optional<std::string_view> line = m_document.slotText(CfgSection::CvarSection, slot);
        // A missing line is treated like an empty one, so both compare equal to an empty
        // remembered line.
        const std::string current = line ? std::string(*line) : std::string();
        std::string& shown = m_shownLines[side == ModelSide::Allied ? 0 : 1];
        // An unchanged line means that the document did not move since the last look, so a choice
        // made but not yet saved stays visible. Only a changed line replaces it.
        if (current == shown)
            continue;
        shown = current;
        const PlayerModel* held = nullptr;
        for (const PlayerModel& model : kPlayerModels) {
            // The whole line has to match a model of this side. If none does, `held` stays null
            // and the side is shown without a choice.
            if (model.side == side && current == model.line)
                held = &model;
        }
        showSide(side, held);
    }
    QDialog::showEvent(event);
}

void ModelChooser::onSaveChoice() {
    // The tags come from the hidden labels, so what is saved is what showSide() last put there for
    // each side.
    savePlayerModels(m_document, m_alliedTag->text().toStdString(), m_axisTag->text().toStdString());
    // What it wrote is what it shows.
    for (ModelSide side : {ModelSide::Allied, ModelSide::Axis}) {
        // The lines are read back from the document instead of being put together here. The next
        // showEvent() then finds them equal and does not treat this save as a change from outside.
        const std::optional<std::string_view> line =
            m_document.slotText(CfgSection::CvarSection, modelSlot(side));
        // Index 0 is the Allied line and 1 the Axis line, as in showEvent(); the two places have
        // to agree.
        m_shownLines[side == ModelSide::Allied ? 0 : 1] = line ? std::string(*line) : std::string();
    }
    // Reached only when nothing before it threw; closes the window with the result Accepted.
    accept();
}

}  // namespace kornblitz
