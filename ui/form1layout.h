#pragma once
// The main window's layout as tables, in twips from the top-left corner of the client area, or
// of the enclosing frame for a control inside a frame.

#include <QRgb>

#include <array>
#include <cstddef>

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

// Fields are 285 twips high; each has its caption label to its left. The caption, the tooltip
// and the default text are those of the input the design code puts in the field (its input
// table's, designcode.h); "%1" in a caption or a tooltip stands for the unit of the field's input
// in the units shown (fieldnames.h).
inline constexpr int fieldHeight = 285;
inline constexpr std::size_t fieldCount = 17; // Text1 to Text17

struct Field {
    int textNumber; // Text1 to Text17
    const char* frame;
    const char* captionName;
    int captionLeft, captionTop;
    int left, top, width;
};

// One row for each field, in the order of ECP 203-2007's input table, whose fields they were first.
inline constexpr std::array<Field, fieldCount> fields{{
    {1, "Frame2", "Label10", 120, 240, 840, 240, 495},
    {2, "Frame2", "Label11", 120, 600, 840, 600, 495},
    {3, "Frame4", "Label13", 120, 525, 600, 480, 495},
    {4, "Frame4", "Label14", 120, 885, 600, 840, 495},
    {5, "Frame4", "Label15", 1560, 525, 2160, 480, 495},
    {6, "Frame4", "Label16", 1560, 885, 2160, 840, 495},
    {7, "Frame3", "Label17", 120, 285, 600, 240, 495},
    {8, "Frame3", "Label19", 120, 645, 600, 600, 495},
    {9, "Frame3", "Label18", 1320, 285, 2160, 240, 495},
    {17, "Frame3", "Label32", 1320, 645, 2160, 600, 495},
    {10, "Frame3", "Label20", 1320, 1005, 2160, 960, 495},
    {11, "Frame3", "Label21", 120, 1005, 600, 960, 495},
    {12, "Frame5", "Label22", 60, 240, 1540, 195, 495},
    {13, "Frame5", "Label23", 60, 600, 1540, 555, 495},
    {14, "Frame5", "Label24", 60, 960, 1540, 915, 495},
    {15, "Frame5", "Label28", 2160, 600, 2880, 555, 375},
    {16, "Frame5", "Label29", 2160, 960, 2880, 915, 375},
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

// The unit of the four stresses, whose own captions name none; its text is the code's, "%1" as in
// a field's caption.
inline constexpr Caption stressUnits{"Label12", "Frame4", nullptr, 600, 190};

// The sketch's labels, 8.25-point bold on white; their texts are the code's (WindowTexts::sketch).
inline constexpr std::array<Caption, 9> sketchLabels{{
    {"Label2", nullptr, nullptr, 8040, 1500},
    {"Label5", nullptr, nullptr, 8040, 2220},
    {"Label1", nullptr, nullptr, 6240, 2820},
    {"Label30", nullptr, nullptr, 6360, 3000},
    {"Label3", nullptr, nullptr, 6195, 720},
    {"Label4", nullptr, nullptr, 7305, 990},
    {"Label31", nullptr, nullptr, 7250, 1440},
    {"Label8", nullptr, nullptr, 7515, 1920},
    {"Label9", nullptr, nullptr, 7800, 1920},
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
