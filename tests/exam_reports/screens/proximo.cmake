# Screen tests of this area (relative to tests/exam_reports).
