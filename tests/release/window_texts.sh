# Whether the window's texts are drawn whole, from a picture of its client
# area: the ink of a text must start and end where it does in a reference
# picture drawn with Arial's metrics (Liberation Sans), to a pixel, and end
# before its box does. A face of other metrics moves the ends; a clipped
# text runs into its box's edge.

# ink_extent PICTURE X Y WIDTH HEIGHT BACKGROUND_ROW BACKGROUND_TEST INK_TEST
# Prints "BOX_START BOX_END INK_START INK_END" in window columns, for the
# box WIDTHxHEIGHT at X,Y: the box's columns are the longest run of
# background in its row BACKGROUND_ROW (inside its frame), the ink the
# columns holding a pixel below that row (and as far above the bottom)
# whose grey level passes INK_TEST. Tests are written "<100" or ">140".
ink_extent() {
  local picture=$1 x=$2 y=$3 width=$4 height=$5
  convert "$picture" -crop "${width}x${height}+${x}+${y}" +repage -colorspace Gray -depth 8 gray:- |
    od -An -v -tu1 -w"$width" |
    awk -v x0="$x" -v row="$6" -v background="$7" -v ink="$8" '
      function passes(value, test) {
        return substr(test, 1, 1) == "<" ? value < substr(test, 2) + 0 : value > substr(test, 2) + 0
      }
      { for (c = 1; c <= NF; c++) grey[NR - 1, c - 1] = $c; rows = NR; columns = NF }
      END {
        longest = 0; run = 0
        for (c = 0; c < columns; c++) {
          if (passes(grey[row, c], background)) { if (++run > longest) { longest = run; box_end = c } } else run = 0
        }
        box_start = box_end - longest + 1
        first = -1; last = -1
        for (c = box_start; c <= box_end; c++)
          for (r = row + 1; r < rows - row; r++)
            if (passes(grey[r, c], ink)) { if (first < 0) first = c; last = c; break }
        print x0 + box_start, x0 + box_end, x0 + first, x0 + last
      }'
}

# The boxes, in client pixels at 96 dots per inch (the form's twips / 15):
# the chooser's field, light text on dark grey, framed; the release label,
# grey text on the window's light grey.
text_boxes() {
  echo "chooser 24 64 121 22 3 <100 >140"
  echo "release-label 200 80 129 17 0 >200 <170"
}

# compare_texts REFERENCE.png PICTURE.png: succeeds if every text of
# PICTURE is drawn whole as in REFERENCE; says what it measured.
compare_texts() {
  local reference=$1 picture=$2 name x y width height row background ink whole=0
  local ref_start ref_end ref_first ref_last box_start box_end first last
  [ "$(identify -format '%wx%h' "$picture")" = "$(identify -format '%wx%h' "$reference")" ] ||
    { echo "the window is $(identify -format '%wx%h' "$picture"), not $(identify -format '%wx%h' "$reference")"; return 1; }
  while read -r name x y width height row background ink; do
    read -r ref_start ref_end ref_first ref_last < <(ink_extent "$reference" "$x" "$y" "$width" "$height" "$row" "$background" "$ink")
    read -r box_start box_end first last < <(ink_extent "$picture" "$x" "$y" "$width" "$height" "$row" "$background" "$ink")
    echo "$name: box $box_start-$box_end, ink $first-$last (the reference: box $ref_start-$ref_end, ink $ref_first-$ref_last)"
    if [ "$ref_first" -lt 0 ] || [ "$ref_last" -gt $((ref_end - 2)) ]; then
      echo "  the reference's $name text is missing or clipped itself: has this machine Liberation Sans?"
      whole=1
    elif [ "$first" -lt 0 ] || [ $((first - ref_first)) -lt -1 ] || [ $((first - ref_first)) -gt 1 ] ||
      [ $((last - ref_last)) -lt -1 ] || [ $((last - ref_last)) -gt 1 ] || [ "$last" -gt $((box_end - 2)) ]; then
      echo "  not drawn whole"
      whole=1
    fi
  done < <(text_boxes)
  return "$whole"
}
