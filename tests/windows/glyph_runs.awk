# Reads a picture of dark text on a light ground as a plain PGM, one number a line, thresholded to
# black (0) and white; prints three counts over its text lines: the runs of inked columns along each
# line whose width is at least 3/4 of the line's height (square glyphs: Japanese, where Latin
# letters are narrow), all runs, and the different shapes among them (by width and ink: a missing
# font's boxes are all alike).
# convert PICTURE -colorspace gray -threshold 50% -compress none pgm:- | tr -s ' \n' '\n\n' |
#     awk -f glyph_runs.awk
NR == 2 { width = $1 }
NR == 3 { height = $1 }
NR > 4 { n = NR - 5; black[n % width, int(n / width)] = ($1 == 0) }
END {
    for (y = 0; y < height; y++) {
        for (x = 0; x < width; x++) row_ink[y] += black[x, y]
    }
    square = runs = 0
    for (y = 0; y < height; y++) {
        if (!row_ink[y]) continue
        top = y
        while (y < height && row_ink[y]) y++
        line_height = y - top
        if (line_height < 6) continue  # a separator, not text
        run = ink = 0
        for (x = 0; x <= width; x++) {
            column = 0
            if (x < width) for (row = top; row < top + line_height; row++) column += black[x, row]
            if (column) {
                run++
                ink += column
            } else if (run) {
                runs++
                shape[run ":" ink] = 1
                if (4 * run >= 3 * line_height) square++
                run = ink = 0
            }
        }
    }
    print square, runs, length(shape)
}
