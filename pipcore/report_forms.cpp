/*
 * Builds the form parts for two posts as plain data, leaving the sending to other code. A plain
 * part carries its text in contents, while a file part carries the path there and sets isFile.
 * scanDataOf prepares the report file's bytes for the last field of the error report.
 */
#include "pipcore/report_forms.h"

#include <algorithm>

#include "pipcore/text_fit.h"

namespace tp::pipcore {

namespace {

FormPart plainField(const char* name, std::string contents) {
  FormPart part;
  part.name = name;
  part.contents = std::move(contents);
  return part;
}

// The contents hold the path, not the file's bytes; fileName is the name given to the receiver.
FormPart filePart(const char* name, const std::string& path, const char* fileName, const char* contentType) {
  FormPart part;
  part.name = name;
  part.contents = path;
  part.isFile = true;
  part.fileName = fileName;
  part.contentType = contentType;
  return part;
}

}  // namespace

std::string reportFilePath(const std::string& appPath) { return appPath + "/" + kReportFileName; }

std::string scanDataOf(std::string_view fileBytes) {
  std::string text;
  text.reserve(std::min(fileBytes.size(), kScanDataBytes + 1));
  // Stops at 2000 bytes, one over the limit, so fitBytes still sees that the text was too long.
  for (size_t i = 0; i < fileBytes.size() && text.size() <= kScanDataBytes; ++i) {
    // Only a CR directly before LF is dropped; a lone CR stays.
    if (fileBytes[i] == '\r' && i + 1 < fileBytes.size() && fileBytes[i + 1] == '\n') continue;
    text += fileBytes[i];
  }
  return fitBytes(text, kScanDataBytes);
}

std::vector<FormPart> errorReportForm(const std::string& report, const std::string& appVersion,
                                      const std::string& appName, const std::string& scanData) {
  return {plainField("error_report", report), plainField("app_version", appVersion), plainField("app_name", appName),
          plainField("scan_data", scanData)};
}

std::vector<FormPart> hardwareReportForm(const std::string& reportPath) {
  return {filePart("userfile", reportPath, kReportFileName, "text/plain"), plainField("filename", kReportFileName),
          plainField("submit", "send")};
}

}  // namespace tp::pipcore
