# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# In a source release made by git archive, the date of its commit (see .gitattributes); in a
# checkout, the placeholder, which is not a number.
set(DATEWELL_SOURCE_DATE_EPOCH "$Format:%ct$")
