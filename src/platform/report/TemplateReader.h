#pragma once
// Reads a report template from its JSON data file.
//
// {
//   "report": "Scheda informativa",            the document title and print job name
//   "pdfTitle": "Fattura",                      the title and subject of its PDFs, when not the report's name
//   "page": {"size": "A4", "orientation": "portrait", "margins": 10},
//                                               size: A3, A4, A5, Letter, Legal or [w, h] in mm;
//                                               margins in mm: one number or [left, top, right, bottom]
//   "units": "mm",                              or "px96" (1/96 inch) for every measure below
//   "styles": {"caption": {...}},               shared properties, named by an object's "style"
//   "objects": [...],                           objects straight on the page
//   "bands": [{"kind": "title" | "data" | "footer", "height": 30.24, "objects": [...]}]
// }
//
// An object:
//   "name": "titCampo#", "kind": "text" | "picture" | "line" | "rectangle",
//   "style": "caption", "box": [left, top, width, height],
//   "repeat": {"count": 24, "dx": 0, "dy": 10, "first": 1}
//       one object per number; "#" in the name becomes the number on two digits
//       and each copy moves by dx, dy from the one before.
//   text:      "text", "font": {"family", "size", "bold", "italic", "underline"},
//              "color", "fill", "align": "left" | "center" | "right",
//              "valign": "top" | "center" | "bottom", "wrap", "clip", "tags",
//              "flow" (data band only: continues line by line over the pages, wrapped
//              first when "wrap" is true),
//              "lineHeight", "padding",
//              "shrink" (the smallest size in points the font may step down to
//              for the text to fit), "grow" (the box may grow to hold its text),
//              "elastic" (a growing box gives its spare height to pushes from above),
//              "oneLine" (the text never wraps: its font steps down until the
//              whole line fits the box's width; neither "wrap", "shrink" nor "grow")
//   picture:   "picture": a resource or file path (or none: set by the program),
//              "fit": "stretch" | "keep" (top-left) | "centre"
//   line, rectangle: "pen" (width), "penColor", "fill" (rectangles)
// Colours are names ("teal", "darkorange") or "#rrggbb". Unknown keys, kinds and
// values are errors, so a mistyped template never prints silently wrong.
#include "platform/report/ReportModel.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform::report {

// The template, or nothing with the reason in `error`.
std::optional<Template> readTemplate(const QByteArray& json, QString* error = nullptr);

}  // namespace platform::report
