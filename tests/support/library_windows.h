#pragma once
// The library's windows as a test meets them: the exports of the real
// libpipcore.so, a data folder holding the shipped pictures (or none), and
// ways to find and work the windows while their loops run.

#include <QAbstractButton>
#include <QImage>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/pipcore_binding.h"
#include "support/temp_folder.h"

namespace tp::test {

// The library beside the tests, bound once for the whole run.
Pipcore& library();

// A data folder for the library: with a copy of the shipped Data/ pictures,
// or with none at all.
class LibraryData {
 public:
  enum Pictures { kShipped, kNone };
  explicit LibraryData(Pictures pictures = kShipped);
  const std::string& path() const { return folder_.path(); }

 private:
  TempFolder folder_;
};

// The open library window of that class name ("scorepad_win", ...), or null.
QWidget* libraryWindow(const char* className);
// Its button with that caption, or null.
QAbstractButton* buttonOf(QWidget* window, const QString& caption);

// Runs `action` on the library window of that class as soon as it shows
// (from inside its loop, for the modal ones).
void onWindow(const char* className, std::function<void(QWidget*)> action);

// Answers every "Error" box with OK and collects its text, until destroyed.
class ErrorBoxes {
 public:
  ErrorBoxes();
  ~ErrorBoxes();
  const std::vector<std::string>& texts() const { return texts_; }

 private:
  std::vector<std::string> texts_;
  class QTimer* timer_;
};

// The window as drawn now, at one image pixel per logical pixel.
QImage drawn(QWidget* window);

// How many pixels of two drawings of one size differ by more than a shade:
// the edges of the same text can come out a few levels apart between paints.
int differingPixels(const QImage& a, const QImage& b);

}  // namespace tp::test
