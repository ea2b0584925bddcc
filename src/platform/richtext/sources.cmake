set(ZK_RICHTEXT_SOURCES
    RtfReader.h RtfReader.cpp
    RtfWriter.h RtfWriter.cpp
    RichTextDocument.h RichTextDocument.cpp
)
