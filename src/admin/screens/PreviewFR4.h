#pragma once
// The shared report preview: every report of the program is shown here.
// Page navigation, zoom, text search, printing with or without the printer
// dialog, export to PDF, spreadsheets, CSV, text and word-processor files,
// sending the report by e-mail (TfrmEmailPadrao2), and the page editor that changes the texts of the prepared pages.
// Report screens call mostra(); code below the screens reaches it through zk::report::showPreview once instala() has
// run at start-up. A finished export names the file it wrote ("Arquivo gravado em: ..."); export and print failures are
// shown as messages; nothing is thrown out.

#include "platform/report/PreparedReport.h"
#include "platform/report/export/Export.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QPrinter;
class TfrmEmailPadrao2;

namespace Ui {
class TfrmPreviewFR4;
}

namespace zk::report {
class PreviewView;
}

class TfrmPreviewFR4 : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPreviewFR4(QWidget* parent = nullptr);
    ~TfrmPreviewFR4() override;

    // Shows the report modally with the title; the open preview is atual()
    // meanwhile.
    static void mostra(const zk::report::PreparedReport& report, const QString& titulo, QWidget* parent = nullptr);
    static TfrmPreviewFR4* atual();
    // Makes mostra() the program's preview for zk::report::showPreview.
    static void instala();

    void setTitulo(const QString& titulo);
    QString titulo() const;
    // The prepared report; enables the buttons.
    void setReport(zk::report::PreparedReport report);
    zk::report::PreviewView* preview() const;
    QString statusText() const;
    QMenu* menuExportar() const { return m_menuExportar; }

    // Where "PDF" writes and the save dialog starts (the documents folder).
    QString pastaDocumentos;
    // The save dialog; replaced by tests. Returns the chosen file or "".
    std::function<QString(const QString& proposto, const QString& filtro)> escolheArquivo;
    // Where the e-mail attachments are written (the private temporary folder).
    QString pastaTemporaria;
    // Shows the composer modally; replaced by tests.
    std::function<void(TfrmEmailPadrao2&)> mostraComposer;
    // The printer used by "Imprimir"; the current printer unless set.
    QPrinter* impressora();

    // Operations of the buttons and menu items.
    QString exportaPdf();          // "PDF": the save dialog on the title's name; the path, or "" (cancel, error)
    QString exportaPdfComDialogo(); // "PDF 2 - v2"
    // Any format, into the documents folder or through the save dialog; the
    // path, or "" after a cancel or an error.
    QString exporta(zk::report::ExportFormat formato, bool comDialogo);
    // "Enviar (PDF)" (PDF or RTF by the operator's parameter) and "Enviar
    // (TXT)"; true when the composer sent the report.
    bool enviaPdf();
    bool enviaTexto();
    void imprime();
    void imprimeComDialogo();
    bool procura(const QString& texto);
    void editaPagina();
    void aplicaEdicao(int pagina, int item, const QString& texto);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void habilita(bool sim);
    void zoomSelecionado(int indice);
    bool envia(zk::report::ExportFormat formato);
    QString nomeBase() const;
    QString nomeProposto() const;
    bool teclas(QKeyEvent* e);
    // The title, shortened to the label's width.
    void mostraTitulo();

    std::unique_ptr<Ui::TfrmPreviewFR4> ui;
    QLabel* m_paginas = nullptr;
    QMenu* m_menuExportar = nullptr;
    std::unique_ptr<QPrinter> m_printer;
    QString m_ultimaBusca;
    QString m_titulo;
};
