#!/usr/bin/env bash
# Draws the program's icons into resources/icons with ImageMagick. The PNG files
# are kept in the repository; run this again only to change them.
set -euo pipefail
cd "$(dirname "$0")/../resources/icons"

font=DejaVu-Sans-Bold

# A rounded badge with a letter: the element kinds of the record trees.
badge() { # name colour letter
    convert -size 16x16 xc:none -fill "$2" -stroke "#00000060" \
        -draw "roundrectangle 0.5,0.5 15.5,15.5 3,3" \
        -fill white -stroke none -font "$font" -pointsize 11 -gravity center \
        -annotate +0+0 "$3" "PNG32:$1.png"
}

# A page with a folded corner and lines: documents and editors.
page() { # name colour
    convert -size 16x16 xc:none -fill white -stroke "#505050" \
        -draw "polygon 2.5,0.5 10.5,0.5 13.5,3.5 13.5,15.5 2.5,15.5" \
        -stroke "$2" -draw "line 5,6 11,6" -draw "line 5,9 11,9" -draw "line 5,12 9,12" \
        "PNG32:$1.png"
}

star() { # x colour: a five-pointed star 16 pixels wide at x
    local x=$1
    echo "-fill '$2' -stroke '#806000' -draw \"polygon $((x + 8)),1 $((x + 10)),6 $((x + 15)),6 $((x + 11)),9 $((x + 13)),15 $((x + 8)),11 $((x + 3)),15 $((x + 5)),9 $((x + 1)),6 $((x + 6)),6\""
}

for rating in 0 1 2 3 4 5; do
    args=""
    for n in 0 1 2 3 4; do
        if [ "$n" -lt "$rating" ]; then colour="#f4c430"; else colour="#e8e8e8"; fi
        args="$args $(star $((n * 16)) "$colour")"
    done
    eval convert -size 80x16 xc:none "$args" "PNG32:rating-$rating.png"
done

badge node-entry "#3b6ea5" E
badge node-a "#2e8b57" A
badge node-b "#8b5a2b" B
badge node-c "#6a5acd" C
badge node-d "#b03060" D
badge node-e "#008b8b" e
badge node-f "#cd6600" F
badge node-lookup "#708090" L
badge node-measure "#4682b4" M
badge node-date "#9acd32" D

badge node-lookup-group "#4b0082" G
badge node-lookup-member "#7b68ee" g
badge node-named-group "#556b2f" N
badge node-named-lookup "#8fbc8f" n

# A folder: groups and the record tree's categories.
folder() { # name colour
    convert -size 16x16 xc:none -fill "$2" -stroke "#00000080" \
        -draw "polygon 0.5,2.5 6.5,2.5 8.5,4.5 15.5,4.5 15.5,14.5 0.5,14.5" \
        -fill "#ffffff50" -stroke none -draw "rectangle 1,6 15,7" "PNG32:$1.png"
}
folder node-group "#e8b84a"
folder category-0 "#6a5acd"
folder category-1 "#b03060"
folder category-2 "#008b8b"
folder category-3 "#cd6600"

page editor-entry "#3b6ea5"
page editor-record "#2e8b57"
page note "#808080"

# A picture: a frame with a hill and a sun.
convert -size 16x16 xc:none -fill "#dff0ff" -stroke "#505050" -draw "rectangle 0.5,2.5 15.5,13.5" \
    -fill "#4caf50" -stroke none -draw "polygon 1,13 6,7 10,11 12,9 15,13" \
    -fill "#f4c430" -draw "circle 11,5.5 12.5,5.5" PNG32:picture.png

# A chain link.
convert -size 16x16 xc:none -fill none -stroke "#505050" -strokewidth 2 \
    -draw "roundrectangle 1,5 9,11 3,3" -draw "roundrectangle 7,5 15,11 3,3" PNG32:link.png

# Views: a tree, a list and a details grid.
convert -size 16x16 xc:none -stroke "#505050" -draw "line 3,3 3,13" -draw "line 3,8 7,8" \
    -draw "line 3,13 7,13" -fill "#3b6ea5" -stroke none -draw "rectangle 1,1 5,4" \
    -draw "rectangle 8,6 15,9" -draw "rectangle 8,11 15,14" PNG32:view-tree.png
convert -size 16x16 xc:none -fill "#2e8b57" -draw "rectangle 1,2 3,4" -draw "rectangle 1,7 3,9" \
    -draw "rectangle 1,12 3,14" -fill "#505050" -draw "rectangle 5,3 15,3" \
    -draw "rectangle 5,8 15,8" -draw "rectangle 5,13 15,13" PNG32:view-list.png
convert -size 16x16 xc:none -fill white -stroke "#505050" -draw "rectangle 0.5,0.5 15.5,15.5" \
    -draw "line 0,5.5 16,5.5" -draw "line 0,10.5 16,10.5" -draw "line 6.5,0 6.5,16" \
    -fill "#cd6600" -stroke none -draw "rectangle 1,1 6,5" PNG32:view-details.png

# A new-record wand for the creation wizards' menu entries.
convert -size 16x16 xc:none -stroke "#505050" -strokewidth 2 -draw "line 2,14 10,6" \
    -fill "#f4c430" -stroke "#806000" -strokewidth 1 \
    -draw "polygon 12,0 13,3 16,4 13,5 12,8 11,5 8,4 11,3" PNG32:new-wizard.png

# The picture viewer's buttons.
convert -size 32x32 xc:none -fill "#3b6ea5" -draw "polygon 22,4 8,16 22,28" PNG32:previous.png
convert -size 32x32 xc:none -fill "#3b6ea5" -draw "polygon 10,4 24,16 10,28" PNG32:next.png
convert -size 32x32 xc:none -stroke "#b03030" -strokewidth 4 \
    -draw "line 8,8 24,24" -draw "line 24,8 8,24" PNG32:close.png

# The banner of the creation wizards' pages.
convert -size 75x66 xc:none -fill "#3b6ea5" -draw "roundrectangle 6,6 69,60 8,8" \
    -fill "#9cc3e6" -draw "roundrectangle 10,10 65,56 6,6" -fill white \
    -draw "rectangle 18,18 57,24" -draw "rectangle 18,30 57,36" -draw "rectangle 18,42 42,48" \
    PNG32:wizard-banner.png

# Shown where a record has no picture yet.
convert -size 399x266 xc:"#eeeeee" -fill none -stroke "#b0b0b0" -strokewidth 2 \
    -draw "rectangle 1,1 397,264" -draw "line 1,1 397,264" -draw "line 397,1 1,264" \
    PNG32:placeholder.png
