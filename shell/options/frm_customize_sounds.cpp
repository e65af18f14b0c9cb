/*
 * Lets the player pick a sound file for each game event, try it, and save or drop the whole set.
 * The choices are edited in working_, which has one path per entry of kSoundEvents, in the same
 * order as the rows of the list. Form_Load fills it from the settings, Browse and Backspace change
 * it, and only OK writes it back. The constructor builds the controls but loads nothing, so
 * Form_Load has to run before the dialog is used.
 */
#include "shell/options/frm_customize_sounds.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardPaths>

#include "assets/art.h"
#include "diagnostics/trap.h"
#include "platform/prompts.h"
#include "settings/file_names.h"
#include "settings/game_settings.h"
#include "settings/setting_keys.h"
#include "settings/sound_events.h"
#include "settings/sound_fx.h"
#include "shell/object_names.h"
#include "shell/pip_button.h"
#include "shell/qt_text.h"
#include "shell/text_room.h"
#include "shell/theme.h"
#include "shell/twips.h"
#include "shell/window_look.h"

namespace tp {

namespace {
constexpr int kBackspace = 8;
}  // namespace

FrmCustomizeSounds::FrmCustomizeSounds(QWidget* owner, GameSettings& settings, SoundFx& sounds, Prompts& prompts)
    : QDialog(owner), settings_(settings), sounds_(sounds), prompts_(prompts) {
  setWindowTitle(tr("Customize Sounds"));
  setDialogLook(*this);
  setFixedSize(tw(3150), tw(4095));
  fillWithWindowBlue(*this);
  setFont(verdana(8.25));
  buildControls();
}

FrmCustomizeSounds::~FrmCustomizeSounds() = default;

void FrmCustomizeSounds::buildControls() {
  const QFont bold = verdana(8.25, true);
  auto* eventLabel = new QLabel(tr("Event:"), this);
  eventLabel->setGeometry(twRect(120, 60, 1200, 240));
  auto* soundLabel = new QLabel(tr("Sound:"), this);
  soundLabel->setGeometry(twRect(120, 2235, 1200, 240));
  for (QLabel* label : {eventLabel, soundLabel}) {
    label->setFont(bold);
    setTextColour(label, colour::kYellow);
  }

  lstEvents = new QListWidget(this);
  lstEvents->setGeometry(twRect(120, 300, 2895, 1815));
  lstEvents->setFont(bold);
  // Rows are added in the order of kSoundEvents, because the row number is later used as the index
  // into working_. Sorting the list would pair events with the wrong sounds.
  for (const SoundEvent& event : kSoundEvents) {
    lstEvents->addItem(QCoreApplication::translate("SoundEvent", event.entry.data()));
  }

  txtSound = new QLineEdit(this);
  // Named by the labels above them, as a screen reader should say them.
  lstEvents->setAccessibleName(eventLabel->text().remove(':'));
  txtSound->setAccessibleName(soundLabel->text().remove(':'));
  txtSound->setGeometry(twRect(120, 2490, 2985, 325));
  txtSound->setFont(bold);
  // The field only displays: a path changes through Browse or Backspace, never by typing.
  txtSound->setReadOnly(true);
  QPalette grey = txtSound->palette();
  grey.setColor(QPalette::Base, colour::kSilver);
  txtSound->setPalette(grey);

  cmdBrowse = new PipButton(tr("Browse..."), this);
  cmdBrowse->setGeometry(twRect(360, 2955, 1095, 345));
  cmdTest = new PipButton(tr("Test"), this);
  cmdTest->setGeometry(twRect(1680, 2955, 1095, 345));
  cmdOK = new PipButton(tr("OK"), this);
  cmdOK->setGeometry(twRect(360, 3390, 1095, 345));
  cmdCancel = new PipButton(tr("Cancel"), this);
  cmdCancel->setGeometry(twRect(1680, 3390, 1095, 345));

  auto* hint = new QLabel(tr("[Hit Backspace to restore defaults]"), this);
  hint->setGeometry(twRect(120, 3780, 3015, 255));
  hint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setTextColour(hint, colour::kYellow);

  // This fires for the arrow keys as well as the mouse, so the file shown follows the selection
  // however it moves.
  connect(lstEvents, &QListWidget::currentRowChanged, this, [this] { lstEvents_Click(); });
  connect(lstEvents, &QListWidget::itemDoubleClicked, this, [this] { cmdBrowse_Click(); });
  connect(cmdBrowse, &QAbstractButton::clicked, this, [this] { cmdBrowse_Click(); });
  connect(cmdTest, &QAbstractButton::clicked, this, [this] { cmdTest_Click(); });
  connect(cmdOK, &QAbstractButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QAbstractButton::clicked, this, [this] { cmdCancel_Click(); });

  setObjectNames({{lstEvents, "lstEvents"},
                  {txtSound, "txtSound"},
                  {cmdBrowse, "cmdBrowse"},
                  {cmdTest, "cmdTest"},
                  {cmdOK, "cmdOK"},
                  {cmdCancel, "cmdCancel"}});

  // A longer language widens the dialog rather than cutting a caption.
  stretchToTexts(*this);
  // The dialog sees every key before its controls do.
  installEventFilter(this);
  // findChildren sees only the widgets that exist now, so a control added after this line would
  // miss the Backspace key. It searches at every depth, which takes in the inner widgets of the
  // list too.
  for (QWidget* control : findChildren<QWidget*>()) control->installEventFilter(this);
}

void FrmCustomizeSounds::Form_Load() {
  trapped("frmCustomizeSounds.Form_Load", [&] {
    setWindowIcon(programIcon());
    for (PipButton* button : {cmdBrowse, cmdTest, cmdOK, cmdCancel})
      button->setBackColour(colour::kCustomizeSoundsButtons);
    // The paths must be in place before the row is set, as setting it fires lstEvents_Click, which
    // reads working_.
    for (std::size_t i = 0; i < kSoundEvents.size(); ++i) working_[i] = settings_.GetSound(kSoundEvents[i].name);
    lstEvents->setCurrentRow(0);
    // currentRowChanged stays silent when row 0 is already the current one, so the file is shown
    // explicitly as well.
    showSelectedFile();
    AdjustButtonColours(this);
  });
}

// The index into working_ for the current row. With no row chosen Qt gives -1, which becomes 0,
// the first event, so the result can be used as an index without a check.
std::size_t FrmCustomizeSounds::selected() const {
  const int row = lstEvents->currentRow();
  return row < 0 ? 0 : static_cast<std::size_t>(row);
}

// Only the shortened name goes into the field; the full path stays in working_, which is what Test
// and OK use.
void FrmCustomizeSounds::showSelectedFile() { txtSound->setText(qs(GetOnlyFileNamewExt(working_[selected()]))); }

void FrmCustomizeSounds::lstEvents_Click() {
  trapped("frmCustomizeSounds.lstEvents_Click", [&] { showSelectedFile(); });
}

// Where the player's own sound for the event lies; for the game's own sounds
// (in its private temporary folder) the player's music, else the home folder.
// Never the program's working folder.
QString FrmCustomizeSounds::browseFolder() const {
  const QString current = qs(working_[selected()]);
  const QFileInfo file(current);
  // A path that begins with the temporary folder counts as the game's own sound, so browsing does
  // not start in that folder.
  const bool ownSound = !current.isEmpty() && !current.startsWith(qs(settings_.tempFolder()));
  // A relative path would be resolved against the working folder, so it is passed over, as is a
  // folder that has since gone.
  if (ownSound && file.isAbsolute() && file.absoluteDir().exists()) return file.absolutePath();
  const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
  // Qt may give no music folder, or name one that does not exist; the home folder is used in both
  // cases.
  return !music.isEmpty() && QDir(music).exists() ? music : QDir::homePath();
}

void FrmCustomizeSounds::cmdBrowse_Click() {
  trapped("frmCustomizeSounds.cmdBrowse_Click", [&] {
    const std::optional<std::string> chosen =
        prompts_.openFile((tr("Wav Files") + " (*.wav)|*.wav").toStdString(), browseFolder().toStdString());
    // No file chosen leaves the event's present sound as it was.
    if (!chosen) return;
    working_[selected()] = *chosen;
    showSelectedFile();
  });
}

void FrmCustomizeSounds::cmdTest_Click() {
  // Plays the choice as it stands in the dialog, so a sound can be heard before it is saved.
  trapped("frmCustomizeSounds.cmdTest_Click", [&] { sounds_.PlayASound(working_[selected()], true); });
}

void FrmCustomizeSounds::cmdOK_Click() {
  trapped("frmCustomizeSounds.cmdOK_Click", [&] {
    // Every event is written, changed or not, and the dialog is accepted only after the last one.
    for (std::size_t i = 0; i < kSoundEvents.size(); ++i) settings_.SetSound(kSoundEvents[i].name, working_[i]);
    accept();
  });
}

void FrmCustomizeSounds::cmdCancel_Click() {
  // Nothing has to be undone: the changes were in working_ alone, and the settings still hold the
  // old sounds.
  trapped("frmCustomizeSounds.cmdCancel_Click", [&] { reject(); });
}

void FrmCustomizeSounds::Form_KeyDown(int KeyCode) {
  trapped(
      "frmCustomizeSounds.Form_KeyDown(KeyCode)",
      [&] {
        if (KeyCode != kBackspace) return;
        // Resets every event, not just the selected one. The defaults go into working_ only, so
        // Cancel still brings back the saved sounds and OK is needed to keep the defaults.
        for (std::size_t i = 0; i < kSoundEvents.size(); ++i) {
          // The two parts are joined as they are, so any separator between folder and file must
          // already be in one of them.
          working_[i] = settings_.tempFolder() + std::string(keys::defaultSoundFile(kSoundEvents[i].name));
        }
        showSelectedFile();
        prompts_.messageBox(tr("Original Sounds Restored.").toStdString());
      },
      KeyCode);
}

bool FrmCustomizeSounds::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace) {
    Form_KeyDown(kBackspace);
    // Stops the key here. Passed on, it would reach the control and could then travel up to the
    // dialog, whose filter would restore the defaults and show the message a second time.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace tp
