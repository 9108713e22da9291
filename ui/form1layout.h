#pragma once
// The main window's layout as tables, in twips from the top-left corner of the client area, or
// of the enclosing frame for a control inside a frame.

#include "design/inputcaptions.h"
#include "design/inputfields.h"

#include <QRgb>

#include <array>

namespace corbel::ui::form1 {

inline constexpr int clientWidth = 9825;
inline constexpr int clientHeight = 4680;

inline constexpr QRgb white = 0xFFFFFF;
inline constexpr QRgb fieldText = 0x0000C0;
inline constexpr QRgb buttonFace = 0xFFFFC0;
inline constexpr QRgb designerLines = 0xFFC0FF;
// The result lines' text while their design breaks a check.
inline constexpr QRgb warningText = 0xC00000;

struct Frame {
    const char* name;
    const char* caption;
    const char* parent; // null for the window itself
    int left, top, width, height;
    QRgb background;
};

inline constexpr std::array<Frame, 5> frames{{
    {"Frame1", " input data ", nullptr, 120, 120, 4575, 3015, 0xFF80FF},
    {"Frame3", " dimensions ", "Frame1", 120, 240, 2775, 1335, 0xFFC0FF},
    {"Frame4", " stresses ", "Frame1", 120, 1680, 2775, 1215, 0xFFC0FF},
    {"Frame2", " loads ", "Frame1", 3000, 240, 1455, 975, 0xFFC0FF},
    {"Frame5", " output data ", nullptr, 120, 3240, 4575, 1335, 0xFF80FF},
}};

// Fields are 285 twips high; each has its caption label to its left. Default texts come from
// the engine's table of inputs, by field number. "%1" in a caption or a tooltip stands for the
// unit of the field's input in the units shown (fieldnames.h).
inline constexpr int fieldHeight = 285;

struct Field {
    int textNumber; // Text1 to Text17
    const char* frame;
    const char* captionName;
    const char* caption;
    int captionLeft, captionTop;
    int left, top, width;
    const char* tooltip; // null when the field has none
};

// One row for each input field of the engine's table; the captions are the engine's
// (design/inputcaptions.h), which a schedule's header may copy.
inline constexpr std::array<Field, inputCount> fields{{
    {1, "Frame2", "Label10", inputCaption(Input::Qu), 120, 240, 840, 240, 495, " vertival ultimate load Qu (%1) "},
    {2, "Frame2", "Label11", inputCaption(Input::Nu), 120, 600, 840, 600, 495, " horizontal ultimate load Nu (%1) "},
    {3, "Frame4", "Label13", inputCaption(Input::Fcu), 120, 525, 600, 480, 495, " concrete Fcu "},
    {4, "Frame4", "Label14", inputCaption(Input::Fy), 120, 885, 600, 840, 495, " yield stress for main steel "},
    {5, "Frame4", "Label15", inputCaption(Input::Fyv), 1560, 525, 2160, 480, 495,
     " yield stress for vertical stirrups  "},
    {6, "Frame4", "Label16", inputCaption(Input::Fyh), 1560, 885, 2160, 840, 495,
     " yield stress for horizontal stirrups  "},
    {7, "Frame3", "Label17", inputCaption(Input::a), 120, 285, 600, 240, 495, nullptr},
    {8, "Frame3", "Label19", inputCaption(Input::y), 120, 645, 600, 600, 495, nullptr},
    {9, "Frame3", "Label18", inputCaption(Input::t), 1320, 285, 2160, 240, 495, nullptr},
    {17, "Frame3", "Label32", inputCaption(Input::te), 1320, 645, 2160, 600, 495, nullptr},
    {10, "Frame3", "Label20", inputCaption(Input::cover), 1320, 1005, 2160, 960, 495, nullptr},
    {11, "Frame3", "Label21", inputCaption(Input::b), 120, 1005, 600, 960, 495, nullptr},
    {12, "Frame5", "Label22", inputCaption(Input::phiMain), 60, 240, 1540, 195, 495, " bar diameter for main steel "},
    {13, "Frame5", "Label23", inputCaption(Input::phiV), 60, 600, 1540, 555, 495,
     " bar diameter for vertical stirrups "},
    {14, "Frame5", "Label24", inputCaption(Input::phiH), 60, 960, 1540, 915, 495,
     " bar diameter for horizontal stirrups "},
    {15, "Frame5", "Label28", inputCaption(Input::brV), 2160, 600, 2880, 555, 375, nullptr},
    {16, "Frame5", "Label29", inputCaption(Input::brH), 2160, 960, 2880, 915, 375, nullptr},
}};

// A label of fixed place and size: its text is cut off when longer than the box.
struct Box {
    const char* name;
    const char* parent;
    int left, top, width, height;
};

// The result lines, centred on the button-face colour, in Frame5.
inline constexpr Box mainSteelLine{"Label25", "Frame5", 2160, 210, 2295, 255};
inline constexpr Box verticalStirrupLine{"Label26", "Frame5", 3240, 570, 1215, 255};
inline constexpr Box horizontalStirrupLine{"Label27", "Frame5", 3240, 930, 1215, 255};

// The live load captions of the sketch, left-aligned on white.
inline constexpr Box quCaption{"Label6", nullptr, 6600, 240, 1935, 255};
inline constexpr Box nuCaption{"Label7", nullptr, 7920, 720, 1695, 255};

// The designer's lines, centred under the sketch.
inline constexpr Box nameLine{"Label38", nullptr, 6720, 3720, 3015, 615};
inline constexpr Box contactLine{"Label39", nullptr, 6720, 4320, 3015, 255};

// A caption label that sizes itself to its text.
struct Caption {
    const char* name;
    const char* parent;
    const char* text;
    int left, top;
};

// The unit of the four stresses, whose own captions name none: "%1" as in a field's caption.
inline constexpr Caption stressUnits{"Label12", "Frame4", "stress units (%1)", 600, 190};

// The sketch's labels, 8.25-point bold on white.
inline constexpr std::array<Caption, 9> sketchLabels{{
    {"Label2", nullptr, "VL. stirrups", 8040, 1500},
    {"Label5", nullptr, "main RFT.", 8040, 2220},
    {"Label1", nullptr, "closed stirrups or ties", 6240, 2820},
    {"Label30", nullptr, "arranged at 2/3 d", 6360, 3000},
    {"Label3", nullptr, "a", 6195, 720},
    {"Label4", nullptr, "y", 7305, 990},
    {"Label31", nullptr, "te", 7250, 1440},
    {"Label8", nullptr, "d", 7515, 1920},
    {"Label9", nullptr, "t", 7800, 1920},
}};

struct Button {
    const char* name;
    const char* caption;
    const char* parent;
    int left, top, width, height;
    const char* tooltip;
};

inline constexpr Button designButton{"Command2", "DESIGN", "Frame1", 3000, 1320, 1455, 1575, " click to start design "};
inline constexpr Button printButton{"Command4", "print", nullptr, 5760, 3720, 900, 375, " print results "};
inline constexpr Button aboutButton{"Command3", "about", nullptr, 4740,
                                    3720,       940,     375,     " about programe and programmer "};
inline constexpr Button exportButton{"Command5", "calc. sheet", nullptr, 4740,
                                     4200,       940,           375,     "Export data to microsoft Excel"};
inline constexpr Button exitButton{"Command1", "exit", nullptr, 5760, 4200, 900, 375, " exit the program "};

// The Tab order, by object name; the window opens with the focus on the first.
inline constexpr std::array<const char*, 22> focusOrder{{
    "Text7",  "Text8",    "Text9",    "Text10",   "Text11",   "Text1",  "Text2",  "Text3",
    "Text4",  "Text5",    "Text6",    "Command2", "Text12",   "Text13", "Text14", "Text15",
    "Text16", "Command4", "Command3", "Command1", "Command5", "Text17",
}};

} // namespace corbel::ui::form1
