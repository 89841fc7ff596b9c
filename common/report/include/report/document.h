// A calculation report as plain data: what it says, not how it looks.  The
// programs' cores fill it from their state; the window libraries lay it out
// on A4 pages, for a PDF file and for the printer alike.  Texts are UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace report {

// The suite's version, as the programs and their package carry it.
inline constexpr std::string_view kSuiteVersion = SUITE_VERSION;

// A table: a caption above it, a header row and rows of cells.  Each column
// takes its share of the line width; numbers are set flush right.
struct Table {
  std::string caption;
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
  std::vector<int> widths;        // relative column widths, one per column
  std::vector<bool> rightAligned;  // per column; missing entries: flush left
};

// A picture the program draws itself, in a frame of the given size.
struct Figure {
  std::string caption;  // under the picture
  double widthMm = 0;
  double heightMm = 0;
};

struct Block {
  enum class Kind { Heading, Text, Table, Figure };
  Kind kind = Kind::Text;
  std::string text;  // Heading, Text
  Table table;
  Figure figure;
};

struct Document {
  std::string title;
  std::vector<std::string> lead;  // lines under the title: date and time, program and version
  std::vector<Block> blocks;

  void Heading(std::string text) { blocks.push_back({Block::Kind::Heading, std::move(text), {}, {}}); }
  void Text(std::string text) { blocks.push_back({Block::Kind::Text, std::move(text), {}, {}}); }
  void Add(Table table) { blocks.push_back({Block::Kind::Table, {}, std::move(table), {}}); }
  void Add(Figure figure) { blocks.push_back({Block::Kind::Figure, {}, {}, std::move(figure)}); }
};

}  // namespace report
