/*
 * Shows a prepared report in a modal window and lets the user page, zoom, search, edit, print,
 * export or mail it. The report lives in the one PreviewView of the form, so printing, exports,
 * sends and page edits work on the same data, and a corrected text goes into what is printed or
 * exported afterwards. mostra() runs the window from creation to close. The controls stay disabled
 * until setReport() hands over a report, and are disabled again while an export or a send is
 * running. File exports pass through exporta() and both e-mail buttons through envia(). Keys are
 * caught by an event filter before the controls get them.
 */
#include "admin/screens/PreviewFR4.h"

#include "ui_PreviewFR4.h"

#include "admin/EmailPadrao2Regras.h"
#include "admin/screens/EmailPadrao2.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "platform/common/Error.h"
#include "platform/os/Folders.h"
#include "platform/report/Render.h"
#include "platform/report/view/PreviewView.h"
#include "platform/report/view/Print.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QRandomGenerator>
#include <QScreen>
#include <QStatusBar>

namespace {

// Set by mostra() while its window is open. As a QPointer it turns null by itself if the dialog is
// destroyed, so atual() cannot return a dangling pointer.
QPointer<TfrmPreviewFR4> g_atual;

const QString kErroExportacao = QStringLiteral(
    "Ocorreram erros. Tente novamente.\nTalvez vc não tenha permissão para escrever nesse diretório\n"
    "Persistindo o erro consulte o administrador do sistema");

} // namespace

// Connects the buttons, menu and keys to the methods below. Folders and the two dialog hooks get
// their defaults here, so a caller that wants others sets them after construction.
TfrmPreviewFR4::TfrmPreviewFR4(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TfrmPreviewFR4>())
{
    ui->setupUi(this);
    // setWindowFlags() replaces all flags, so Qt::Dialog is repeated. Without a frame there is no
    // title bar: lTituloManut shows the title and bSair closes the window.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    pastaDocumentos = zk::os::documentsFolder();
    pastaTemporaria = zk::os::privateTempFolder();
    mostraComposer = [](TfrmEmailPadrao2& f) { f.exec(); };
    escolheArquivo = [this](const QString& proposto, const QString& filtro) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Salvar como"), proposto, filtro);
    };

    m_paginas = new QLabel(this);
    ui->StatusBar->addWidget(m_paginas);
    ui->StatusBar->setStyleSheet(QStringLiteral("QStatusBar { background: white; color: black; }"));
    ui->pBase->hide();
    // The button row fits the screen's width: the page arrows and the close
    // button are as wide as their signs, and the title takes what is left,
    // shortened with "…" when it is longer (whole in its hint).
    for (QPushButton* b : { ui->bbInicio, ui->btnPrevPage, ui->btnNextPage, ui->bbUltimo, ui->bSair })
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text()) + 24);
    // With Ignored the text's own width has no say in the layout. Otherwise a long title would
    // push the buttons aside, and mostraTitulo() would have no fixed width to shorten it to.
    ui->lTituloManut->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The order is a contract with zoomSelecionado(), which works by index: 0 is "200 %", 3 is "75
    // %", 6 is "Duas páginas". An entry added or moved here needs the same change there.
    ui->cbVisualiza->addItems({QStringLiteral("200 %"), QStringLiteral("150 %"), QStringLiteral("100 %"),
                               QStringLiteral("75 %"), QStringLiteral("Largura"), QStringLiteral("Uma página"),
                               QStringLiteral("Duas páginas")});
    {
        // Selects "100 %" silently, so that filling the box does not count as a zoom chosen by the
        // user.
        const QSignalBlocker b(ui->cbVisualiza);
        ui->cbVisualiza->setCurrentIndex(2);
    }

    m_menuExportar = new QMenu(this);
    m_menuExportar->addAction(QStringLiteral("PDF"), this, [this] { exportaPdf(); });
    m_menuExportar->addAction(QStringLiteral("PDF 2 - v2"), this, [this] { exportaPdfComDialogo(); });
    using F = zk::report::ExportFormat;
    // Each row becomes one menu entry. Rows with equal format and flag run the same export under
    // different captions, as "Excel XLsX" and "Excel XLSX v3" do.
    const struct {
        const char* texto;
        F formato;
        bool dialogo;
    } itens[] = {
        {"Excel XLsX", F::Xlsx, true},     {"Excel XLS v2", F::Xls, true},  {"Excel XLSX v3", F::Xlsx, true},
        {"CSV (Excel sen Formatação)", F::Csv, true}, {"RTF (Word)", F::Rtf, true}, {"RTF (Word) v2", F::Rtf, true},
        {"DOC (Word) v2", F::Docx, true},
    };
    for (const auto& item : itens) {
        // Copied so that the lambda can capture by value: the table is local and is gone when the
        // user opens the menu.
        const F formato = item.formato;
        const bool dialogo = item.dialogo;
        m_menuExportar->addAction(QString::fromUtf8(item.texto), this, [this, formato, dialogo] { exporta(formato, dialogo); });
    }
    ui->bbExportar->setMenu(m_menuExportar);

    zk::report::PreviewView* v = ui->frxPreview1;
    // The number is displayed as it arrives, whereas currentPage() counts from zero and
    // editaPagina() adds 1 to it.
    connect(v, &zk::report::PreviewView::pageChanged, this, [this](int page, int count) {
        m_paginas->setText(QStringLiteral(" Página: %1 de %2").arg(page).arg(count));
    });
    connect(ui->bbInicio, &QPushButton::clicked, v, &zk::report::PreviewView::firstPage);
    connect(ui->btnPrevPage, &QPushButton::clicked, v, &zk::report::PreviewView::priorPage);
    connect(ui->btnNextPage, &QPushButton::clicked, v, &zk::report::PreviewView::nextPage);
    connect(ui->bbUltimo, &QPushButton::clicked, v, &zk::report::PreviewView::lastPage);
    connect(ui->cbVisualiza, &QComboBox::currentIndexChanged, this, &TfrmPreviewFR4::zoomSelecionado);
    connect(ui->bbPrint, &QPushButton::clicked, this, &TfrmPreviewFR4::imprime);
    connect(ui->bbConfigPrint, &QPushButton::clicked, this, &TfrmPreviewFR4::imprimeComDialogo);
    // Proposes the previous search text. Cancel or an empty text does not reach procura(), so the
    // remembered text stays.
    connect(ui->sbFind, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QString t = QInputDialog::getText(this, QStringLiteral("Procurar texto"), QStringLiteral("Texto:"),
                                                QLineEdit::Normal, m_ultimaBusca, &ok);
        if (ok && !t.isEmpty())
            procura(t);
    });
    connect(ui->bbEnviaPDF, &QPushButton::clicked, this, &TfrmPreviewFR4::enviaPdf);
    connect(ui->bbEnviaTXT, &QPushButton::clicked, this, &TfrmPreviewFR4::enviaTexto);
    connect(ui->bbEditar, &QPushButton::clicked, this, &TfrmPreviewFR4::editaPagina);
    connect(ui->bSair, &QPushButton::clicked, this, &QDialog::reject);

    // The window sees the keys before its controls.
    installEventFilter(this);
    // Reaches the widgets that exist at this moment, at any depth. A control created later does
    // not pass its keys through eventFilter() unless it gets the filter too.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    habilita(false);
}

// Defined here, where Ui::TfrmPreviewFR4 and QPrinter are complete types; the header only declares
// them, and unique_ptr needs the full type to delete.
TfrmPreviewFR4::~TfrmPreviewFR4() = default;

// Blocks until the window closes. setReport() takes its argument by value, so the preview gets its
// own copy of the caller's report. Without a parent the active window is used, which keeps the
// preview in front of the screen that asked for it.
void TfrmPreviewFR4::mostra(const zk::report::PreparedReport& report, const QString& titulo, QWidget* parent)
{
    TfrmPreviewFR4 dlg(parent ? parent : QApplication::activeWindow());
    g_atual = &dlg;
    dlg.setTitulo(titulo);
    dlg.setReport(report);
    // Fills the screen, as a maximised window the panel leaves room for.
    if (QScreen* s = dlg.screen())
        dlg.setGeometry(s->availableGeometry());
    dlg.setWindowState(dlg.windowState() | Qt::WindowMaximized);
    dlg.exec();
    g_atual = nullptr;
}

// Null when no preview opened by mostra() is showing; a dialog constructed directly is not
// registered here.
TfrmPreviewFR4* TfrmPreviewFR4::atual()
{
    return g_atual.data();
}

void TfrmPreviewFR4::instala()
{
    // The handler has no parent to pass on, so these previews always take the active window.
    zk::report::setPreviewHandler(
        [](const zk::report::PreparedReport& r, const QString& titulo) { mostra(r, titulo); });
}

void TfrmPreviewFR4::setTitulo(const QString& titulo)
{
    m_titulo = titulo;
    ui->lTituloManut->setToolTip(titulo);
    mostraTitulo();
}

QString TfrmPreviewFR4::titulo() const
{
    return m_titulo;
}

// Shortens from m_titulo and not from the label's text, so a label that grows gets its lost words
// back. Runs when the title is set and on each resize of the label.
void TfrmPreviewFR4::mostraTitulo()
{
    QLabel* l = ui->lTituloManut;
    l->setText(l->fontMetrics().elidedText(m_titulo, Qt::ElideRight, l->width()));
}

void TfrmPreviewFR4::setReport(zk::report::PreparedReport report)
{
    ui->frxPreview1->setReport(std::move(report));
    habilita(true);
}

zk::report::PreviewView* TfrmPreviewFR4::preview() const
{
    return ui->frxPreview1;
}

QString TfrmPreviewFR4::statusText() const
{
    return m_paginas->text();
}

// Created on the first print and then kept as long as the dialog. Both print commands use this one
// object, so settings stored in it by one print are still there for the next.
QPrinter* TfrmPreviewFR4::impressora()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return m_printer.get();
}

void TfrmPreviewFR4::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui->frxPreview1->setFocus();
    // Right edge of the close button 10 pixels from the screen's right edge.
    if (QScreen* s = screen()) {
        // Converts the screen position into window coordinates. With an available area from 0 to
        // 1919 and the window at x 0, right is 1919 - 10 - 0 = 1909, and a button 60 wide moves to
        // x 1849. The test below leaves the button alone when that point lies outside the window.
        const int right = s->availableGeometry().right() - 10 - mapToGlobal(QPoint(0, 0)).x();
        if (right > ui->bSair->width() && right < width())
            ui->bSair->move(right - ui->bSair->width(), ui->bSair->y());
    }
}

// bSair is left out on purpose of the list, so the window can be closed in either state. The Ctrl
// shortcuts in teclas() look at these same buttons and follow them.
void TfrmPreviewFR4::habilita(bool sim)
{
    // The casts give the braced list one element type; with mixed pointer types it could not be
    // deduced.
    for (QWidget* w : {static_cast<QWidget*>(ui->bbInicio), static_cast<QWidget*>(ui->btnPrevPage),
                       static_cast<QWidget*>(ui->btnNextPage), static_cast<QWidget*>(ui->bbUltimo),
                       static_cast<QWidget*>(ui->bbExportar), static_cast<QWidget*>(ui->bbConfigPrint),
                       static_cast<QWidget*>(ui->sbFind), static_cast<QWidget*>(ui->bbPrint),
                       static_cast<QWidget*>(ui->bbEnviaPDF), static_cast<QWidget*>(ui->bbEnviaTXT),
                       static_cast<QWidget*>(ui->bbEditar), static_cast<QWidget*>(ui->cbVisualiza)})
        w->setEnabled(sim);
}

// Indices follow the items added in the constructor: the first four are fixed factors, the rest
// fit the page to the window. Any other index, such as -1 for no selection, keeps the current
// zoom.
void TfrmPreviewFR4::zoomSelecionado(int indice)
{
    using Mode = zk::report::PreviewView::ZoomMode;
    zk::report::PreviewView* v = ui->frxPreview1;
    switch (indice) {
    case 0:
        v->setZoom(2.0);
        break;
    case 1:
        v->setZoom(1.5);
        break;
    case 2:
        v->setZoom(1.0);
        break;
    case 3:
        v->setZoom(0.75);
        break;
    case 4:
        v->setZoomMode(Mode::PageWidth);
        break;
    case 5:
        v->setZoomMode(Mode::WholePage);
        break;
    case 6:
        v->setZoomMode(Mode::TwoPages);
        break;
    default:
        break;
    }
}

// A fresh number for every export and send; the process-wide generator is
// seeded once from the system's entropy, so names do not repeat by clock.
QString TfrmPreviewFR4::nomeBase() const
{
    // bounded(5000) yields 0 to 4999, padded to five digits: 42 gives "ZK00042".
    return QStringLiteral("ZK%1").arg(QRandomGenerator::global()->bounded(5000), 5, 10, QLatin1Char('0'));
}

// Every export asks where: a file written unasked under a random name is
// hard to find and, with a few thousand names, overwrites an older export.
QString TfrmPreviewFR4::exportaPdf()
{
    return exporta(zk::report::ExportFormat::Pdf, true);
}

// The report's title as a file name (characters no file system takes
// dropped); the generated base name for a report without a title.
QString TfrmPreviewFR4::nomeProposto() const
{
    QString nome;
    // For example "ASO: Lista / 2024." loses the colon and the slash, which leaves two spaces in a
    // row. The second simplified() joins them, and the loop drops the final dot, giving "ASO Lista
    // 2024".
    for (const QChar ch : m_titulo.simplified())
        if (!QStringLiteral("\\/:*?\"<>|").contains(ch) && ch.isPrint())
            nome += ch;
    // Cutting at 100 characters can leave a space at the end, hence the trim after it.
    nome = nome.simplified().left(100).trimmed();
    while (nome.endsWith(QLatin1Char('.')))
        nome.chop(1);
    return nome.isEmpty() ? nomeBase() : nome;
}

QString TfrmPreviewFR4::exportaPdfComDialogo()
{
    return exporta(zk::report::ExportFormat::Pdf, true);
}

namespace {

// The description shown in the save dialog, with the pattern in parentheses as QFileDialog expects
// it. The switch has no default, so a compiler can warn when a new format lacks its text.
QString filtro(zk::report::ExportFormat f)
{
    using F = zk::report::ExportFormat;
    switch (f) {
    case F::Pdf:
        return QStringLiteral("Adobe Acrobat (*.pdf)");
    case F::Csv:
        return QStringLiteral("Planilha Excel (*.csv)");
    case F::Rtf:
        return QStringLiteral("Documento RTF (RichText / Word) (*.rtf)");
    case F::Docx:
        return QStringLiteral("Documento WORD (*.docx)");
    case F::Xls:
        return QStringLiteral("Planilha Excel (*.xls)");
    case F::Xlsx:
        return QStringLiteral("Planilha Excel (*.xlsx)");
    case F::Text:
        return QStringLiteral("Texto (*.txt)");
    }
    return {};
}

// The largest attachment envia() accepts: a size of exactly 2000000 passes, 2000001 is refused.
constexpr qint64 kLimiteEnvio = 2000000;

} // namespace

// Returns the path only for a file that is really there. A cancelled dialog gives an empty path
// and no message, a failure gives an empty path and the error message.
QString TfrmPreviewFR4::exporta(zk::report::ExportFormat formato, bool comDialogo)
{
    // Covers the save dialog as well as the writing, so no second export or print can be started
    // by button or shortcut meanwhile.
    habilita(false);
    const QString proposto = pastaDocumentos + QLatin1Char('/') + nomeProposto() + zk::report::extension(formato);
    const QString path = comDialogo ? escolheArquivo(proposto, filtro(formato)) : proposto;
    QString out;
    if (!path.isEmpty()) {
        try {
            zk::report::exportReport(formato, ui->frxPreview1->report(), path);
            // An export that reported nothing but left no file is a failure too.
            if (!QFileInfo(path).isFile())
                throw zk::Error(kErroExportacao, path);
            // Reached only after the file was found on disk; the closing message and the result
            // both depend on it.
            out = path;
        } catch (const std::exception&) {
            // The same general text for each kind of failure; the details carried by the exception
            // are not displayed.
            Dialogos::erro(kErroExportacao, QStringLiteral("Erro"));
        }
    }
    habilita(true);
    // The user is told where the file went (a generated name in the documents
    // folder is otherwise hard to find).
    if (!out.isEmpty())
        Dialogos::informacao(
            QStringLiteral("Arquivo gravado em: ") + QDir::toNativeSeparators(QFileInfo(out).absoluteFilePath()));
    return out;
}

// The format is read for the selected company and operator: a value of 1 means RTF, any other PDF.
// If the setting cannot be read the send stops here, before a file is written.
bool TfrmPreviewFR4::enviaPdf()
{
    using F = zk::report::ExportFormat;
    F formato = F::Pdf;
    if (TDMBase* dm = TDMBase::instancia()) {
        try {
            if (EmailPadrao::tipoExportacao(dm->dbTolvane(), dm->sessao().IdEmpresaSel, dm->sessao().IdUsuarioSel) == 1)
                formato = F::Rtf;
        } catch (const zk::Error& e) {
            Dialogos::erro(e.message());
            return false;
        }
    }
    return envia(formato);
}

bool TfrmPreviewFR4::enviaTexto()
{
    return envia(zk::report::ExportFormat::Text);
}

// Goes step by step: report present, attachment written, size accepted, company selected, composer
// shown. Each refusal tells the user why and returns false.
bool TfrmPreviewFR4::envia(zk::report::ExportFormat formato)
{
    if (ui->frxPreview1->report().isEmpty()) {
        Dialogos::informacao(QStringLiteral("Relatório inexistente"));
        return false;
    }
    // The attachment lives in the private temporary folder only while the
    // composer needs it.
    const QString anexo = pastaTemporaria.isEmpty() ? QString()
                                                    : pastaTemporaria + (pastaTemporaria.endsWith(QLatin1Char('/'))
                                                                             ? QString()
                                                                             : QStringLiteral("/"))
                                                          + nomeBase() + zk::report::extension(formato);
    // Deletes the attachment on every way out, including an export that failed halfway. It is
    // declared before the composer and therefore destroyed after it, so the file exists for as
    // long as the composer does. A replacement for mostraComposer must not return before the
    // message is finished.
    struct Remove {
        QString path;
        ~Remove()
        {
            if (!path.isEmpty())
                QFile::remove(path);
        }
    } remove{anexo};
    try {
        if (anexo.isEmpty())
            throw zk::Error(QStringLiteral("Impossível criar o relatório de exportação anexo."));
        zk::report::exportReport(formato, ui->frxPreview1->report(), anexo);
    } catch (const zk::Error&) {
        Dialogos::erro(QStringLiteral("Impossível criar o relatório de exportação anexo."));
        return false;
    }
    // From here on each return has to call habilita(true) first, or the window would stay without
    // its buttons.
    habilita(false);
    const qint64 tamanho = zk::os::fileSize(anexo);
    if (tamanho > kLimiteEnvio) {
        Dialogos::informacao(EmailPadrao::mensagemTamanho(anexo, tamanho, QStringLiteral("2000000 Kb (2Mb)")));
        habilita(true);
        return false;
    }
    // The composer needs both the data module and a selected company; an id of zero or less counts
    // as none.
    TDMBase* dm = TDMBase::instancia();
    if (!dm || dm->sessao().IdEmpresaSel <= 0) {
        Dialogos::informacao(QStringLiteral("Empresa não configurada\nConfigure-a através do parâmetros do sistema"));
        habilita(true);
        return false;
    }
    // Filled in before it is shown, so the user can still change sender, attachments and subject
    // where the composer allows it.
    TfrmEmailPadrao2 composer(this, titulo(), dm);
    composer.EdtOrigem->setText(dm->sessao().RazaoSocialEmpresa);
    composer.mmAnexos->setPlainText(anexo);
    composer.edtAssunto->setText(titulo().toUpper());
    mostraComposer(composer);
    habilita(true);
    // The composer reports its outcome through tag(): 1 is a sent message, anything else counts as
    // not sent.
    return composer.tag() == 1;
}

void TfrmPreviewFR4::imprime()
{
    try {
        zk::report::print(ui->frxPreview1->report(), *impressora());
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
}

void TfrmPreviewFR4::imprimeComDialogo()
{
    try {
        zk::report::printWithDialog(ui->frxPreview1->report(), *impressora(), this);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
}

// The text is remembered even when it is not found, so the next prompt offers it again for
// correction.
bool TfrmPreviewFR4::procura(const QString& texto)
{
    m_ultimaBusca = texto;
    if (ui->frxPreview1->find(texto))
        return true;
    Dialogos::informacao(QStringLiteral("Texto não encontrado."));
    return false;
}

// The item number counts all objects of the page, not just the texts, as in the indices list of
// editaPagina(). The view is told afterwards that its report changed.
void TfrmPreviewFR4::aplicaEdicao(int pagina, int item, const QString& texto)
{
    ui->frxPreview1->report().setItemText(pagina, item, texto);
    ui->frxPreview1->reportChanged();
}

// Edits copies of the page's texts in a small dialog. The report is touched only after Ok, so
// Cancel discards everything.
void TfrmPreviewFR4::editaPagina()
{
    zk::report::PreparedReport& r = ui->frxPreview1->report();
    const int page = ui->frxPreview1->currentPage();
    // Also covers an empty report, where no page number is valid.
    if (page < 0 || page >= r.pageCount())
        return;
    QDialog dlg(this);
    dlg.setObjectName(QStringLiteral("frmEditaPagina"));
    dlg.setWindowTitle(QStringLiteral("Editar página %1").arg(page + 1));
    auto* lista = new QListWidget(&dlg);
    lista->setObjectName(QStringLiteral("lbTextos"));
    auto* texto = new QPlainTextEdit(&dlg);
    texto->setObjectName(QStringLiteral("mTexto"));
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    auto* lay = new QVBoxLayout(&dlg);
    auto* linha = new QHBoxLayout;
    linha->addWidget(lista, 1);
    linha->addWidget(texto, 2);
    lay->addLayout(linha);
    lay->addWidget(botoes);
    // Two parallel lists with one entry per row of the list widget. For a page of text, line,
    // text, indices is {0, 2}: row 1 stands for item 2. Sorting or filtering the rows would break
    // this match.
    QVector<int> indices;
    QStringList textos;
    const auto& items = r.pages.at(page).items;
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).kind != zk::report::ObjectKind::Text)
            continue;
        indices << i;
        textos << items.at(i).text;
        // The row shows just the first line of the text, up to 60 characters; the full text goes
        // to the editor.
        lista->addItem(items.at(i).text.section(QLatin1Char('\n'), 0, 0).left(60));
    }
    int atual = -1;
    // Saves the editor into the row being left before loading the new one; in the other order the
    // edit would be lost. An atual of -1 means no row was shown yet. Capturing by reference works
    // because the dialog runs and ends inside this method.
    connect(lista, &QListWidget::currentRowChanged, &dlg, [&](int row) {
        if (atual >= 0)
            textos[atual] = texto->toPlainText();
        atual = row;
        texto->setPlainText(row >= 0 ? textos.at(row) : QString());
    });
    connect(botoes, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    // Done after the connection, so the handler above loads the first text into the editor.
    if (!indices.isEmpty())
        lista->setCurrentRow(0);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The row still selected was never left, so its latest text exists only in the editor.
    if (atual >= 0)
        textos[atual] = texto->toPlainText();
    // Writes back just the texts that differ, leaving the other items untouched.
    for (int k = 0; k < indices.size(); ++k)
        if (textos.at(k) != items.at(indices.at(k)).text)
            r.setItemText(page, indices.at(k), textos.at(k));
    ui->frxPreview1->reportChanged();
}

// Returns true when the key was used, which stops it from reaching the focused control. Ctrl with
// Page Up or Page Down is passed on, while Ctrl with Home or End jumps to the first or last page
// instead of scrolling sideways.
bool TfrmPreviewFR4::teclas(QKeyEvent* e)
{
    zk::report::PreviewView* v = ui->frxPreview1;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_PageUp:
        if (ctrl)
            return false;
        v->scrollByUnits(0, -300);
        return true;
    case Qt::Key_PageDown:
        if (ctrl)
            return false;
        v->scrollByUnits(0, 300);
        return true;
    // The arrows scroll the report whichever control of the window has the focus, the zoom box
    // included.
    case Qt::Key_Up:
        v->scrollByUnits(0, -8);
        return true;
    case Qt::Key_Down:
        v->scrollByUnits(0, 8);
        return true;
    case Qt::Key_Left:
        v->scrollByUnits(-8, 0);
        return true;
    case Qt::Key_Right:
        v->scrollByUnits(8, 0);
        return true;
    case Qt::Key_Home:
        ctrl ? v->firstPage() : v->scrollToLeft();
        return true;
    case Qt::Key_End:
        ctrl ? v->lastPage() : v->scrollToRight();
        return true;
    case Qt::Key_P:
        // The button's state decides, so the shortcut does nothing without a report or during an
        // export or a send.
        if (!ctrl || !ui->bbPrint->isEnabled())
            return false;
        imprime();
        return true;
    case Qt::Key_F:
        if (!ctrl || !ui->sbFind->isEnabled())
            return false;
        // Goes through the button to get its prompt for the text; procura() itself expects the
        // text ready.
        ui->sbFind->click();
        return true;
    case Qt::Key_S:
        if (!ctrl || !ui->bbExportar->isEnabled())
            return false;
        ui->bbExportar->showMenu();
        return true;
    default:
        return false;
    }
}

bool TfrmPreviewFR4::eventFilter(QObject* watched, QEvent* event)
{
    // The label already has its new width when this event arrives, so the title can be shortened
    // to it at once.
    if (event->type() == QEvent::Resize && watched == ui->lTituloManut)
        mostraTitulo();
    if (event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        // Keys typed into the search box or a list of the combo stay theirs.
        if (w && (w == this || w->window() == this) && teclas(static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
