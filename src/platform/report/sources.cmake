set(ZK_REPORT_SOURCES
    Template.h Template.cpp
    DataSource.h DataSource.cpp
    PreparedReport.h PreparedReport.cpp
    Engine.h Engine.cpp
    Render.h Render.cpp
    QrCode.h QrCode.cpp
    Imagens.h Imagens.cpp
    Geral2Imagens.h Geral2Imagens.cpp
    ListaRegistros.h ListaRegistros.cpp
    report.qrc
    export/Export.h export/Layout.h export/Layout.cpp export/Spreadsheet.cpp export/TextExport.cpp
    export/DocumentExport.cpp
)
