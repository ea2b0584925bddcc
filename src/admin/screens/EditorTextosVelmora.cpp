/*
 * Builds a rich text editor dialog around one QTextEdit and offers it to the rest of the program
 * as a callback. A request runs in a fixed order: title and close question are set, carrega fills
 * the document, exec shows the window, then the answer and, for "SIM", the bytes from conteudo are
 * copied out. Menu actions are created first and the toolbars pick them up again by object name.
 * Character formatting from menus, toolbars and combos goes through mesclaFormato, and
 * atualizaFormato carries the format at the caret back to the controls. Closing by button, menu,
 * window frame or Esc passes through podeFechar, which settles the answer.
 */
#include "admin/screens/EditorTextosVelmora.h"

#include "core/Aguarde.h"
#include "core/Dialogos.h"
#include "core/screens/EditorDeTextos.h"
#include "core/screens/Estilo.h"
#include "platform/common/Error.h"
#include "platform/richtext/RichTextDocument.h"
#include "platform/richtext/RtfReader.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QTextTable>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Serves as the window title and as the caption of the QInputDialog prompts.
const QString kTituloJanela = QStringLiteral("Editor de Textos do VELMORAWORK");

} // namespace

// Creates the widgets from top to bottom, then the actions, then the connections. The order
// matters: montaMenus copies the m_edit pointer into its handlers, and montaBarras needs the
// actions montaMenus made.
TfrmEditorTextosVelmora::TfrmEditorTextosVelmora(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEditorTextosVelmora"));
    setWindowTitle(kTituloJanela);
    resize(1000, 700);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_menu = new QMenuBar(this);
    // A QDialog has no menu bar slot of its own, so the layout places the bar above its contents.
    layout->setMenuBar(m_menu);

    m_titulo = new QLabel(this);
    m_titulo->setObjectName(QStringLiteral("pEditor"));
    m_titulo->setAlignment(Qt::AlignCenter);
    m_titulo->setMargin(6);
    QFont ft = m_titulo->font();
    ft.setBold(true);
    m_titulo->setFont(ft);
    // A label does not paint its own background by default; without this the title colour put in
    // the palette below would not show.
    m_titulo->setAutoFillBackground(true);
    layout->addWidget(m_titulo);

    m_barraMain = new QToolBar(QStringLiteral("Main"), this);
    m_barraFormatacao = new QToolBar(QStringLiteral("Formatting"), this);
    m_barraTabela = new QToolBar(QStringLiteral("Table"), this);
    auto* barras = new QHBoxLayout;
    barras->setContentsMargins(0, 0, 0, 0);
    barras->addWidget(m_barraMain);
    barras->addWidget(m_barraTabela);
    barras->addStretch();
    layout->addLayout(barras);

    m_unidades = new QComboBox(this);
    m_unidades->setObjectName(QStringLiteral("cmbUnits"));
    m_unidades->addItems({QStringLiteral("inch"), QStringLiteral("cm"), QStringLiteral("mm"), QStringLiteral("picas"),
                          QStringLiteral("pixels"), QStringLiteral("points")});
    m_unidades->setCurrentIndex(1);
    m_fonte = new QFontComboBox(this);
    m_fonte->setObjectName(QStringLiteral("cmbFont"));
    m_tamanho = new QComboBox(this);
    m_tamanho->setObjectName(QStringLiteral("cmbFontSize"));
    // Editable, so a size outside the list can be typed; the text reaches the textActivated
    // handler below once Enter is pressed.
    m_tamanho->setEditable(true);
    for (int s : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 28, 36, 48, 72})
        m_tamanho->addItem(QString::number(s));
    auto* formatos = new QHBoxLayout;
    formatos->setContentsMargins(0, 0, 0, 0);
    formatos->addWidget(m_fonte);
    formatos->addWidget(m_tamanho);
    formatos->addWidget(m_barraFormatacao);
    formatos->addStretch();
    formatos->addWidget(new QLabel(QStringLiteral("Unidades:"), this));
    formatos->addWidget(m_unidades);
    layout->addLayout(formatos);

    auto* variaveis = new QWidget(this);
    variaveis->setObjectName(QStringLiteral("pBarraVariaveis"));
    auto* lv = new QHBoxLayout(variaveis);
    lv->setContentsMargins(4, 2, 4, 2);
    // The caption shows the placeholder the button inserts. The "&" marks the shortcut letter and
    // is not part of the inserted text.
    auto* cliente = new QPushButton(QStringLiteral("Clie&nte<<<CLIENTE>>>"), variaveis);
    cliente->setObjectName(QStringLiteral("LMDButton1"));
    auto* endereco = new QPushButton(QStringLiteral("Ende&reço do dliente<<<ENDERECO_CLI>>>"), variaveis);
    endereco->setObjectName(QStringLiteral("LMDButton2"));
    lv->addWidget(cliente);
    lv->addWidget(endereco);
    lv->addStretch();
    layout->addWidget(variaveis);

    m_edit = new QTextEdit(this);
    m_edit->setObjectName(QStringLiteral("DBRichViewEdit1"));
    m_edit->setAcceptRichText(true);
    // Text that carries no font of its own is drawn with this one, and atualizaFormato falls back
    // on the default font's size when the format at the caret has none.
    QFont base(QStringLiteral("Arial"));
    base.setPointSize(11);
    m_edit->document()->setDefaultFont(base);
    // Two filters are needed because QTextEdit receives keys itself while mouse events go to its
    // viewport. eventFilter tells them apart by the watched object.
    m_edit->installEventFilter(this);
    m_edit->viewport()->installEventFilter(this);
    layout->addWidget(m_edit, 1);

    m_status = new QStatusBar(this);
    layout->addWidget(m_status);

    auto* rodape = new QWidget(this);
    rodape->setObjectName(QStringLiteral("bpManut"));
    rodape->setAutoFillBackground(true);
    auto* lr = new QHBoxLayout(rodape);
    m_grava = new QPushButton(QStringLiteral("&Grava"), rodape);
    m_grava->setObjectName(QStringLiteral("bbGrava"));
    m_grava->setToolTip(QStringLiteral("Grava o registro atual"));
    m_cancela = new QPushButton(QStringLiteral("&Cancela"), rodape);
    m_cancela->setObjectName(QStringLiteral("bbCancela"));
    m_cancela->setToolTip(QStringLiteral("Cancela a edição atual"));
    // Push buttons in a QDialog are candidates for the default button. Switching that off keeps an
    // Enter pressed in another field from clicking Grava or Cancela.
    m_grava->setAutoDefault(false);
    m_cancela->setAutoDefault(false);
    lr->addStretch();
    lr->addWidget(m_grava);
    lr->addSpacing(5);
    lr->addWidget(m_cancela);
    lr->addStretch();
    layout->addWidget(rodape);

    // Title and foot panels in the scheme's title colours.
    const Geral::EsquemaCores& cores = Geral::Cores();
    for (QWidget* w : {static_cast<QWidget*>(m_titulo), rodape}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, cores.cor(QStringLiteral("CorTituloFundo")));
        p.setColor(QPalette::WindowText, cores.cor(QStringLiteral("CorTituloFonte")));
        w->setPalette(p);
    }

    // montaBarras looks the actions up by name, so it has to follow montaMenus.
    montaMenus();
    montaBarras();

    // Inserts the literal placeholder at the caret, replacing a selection if there is one. The
    // focus goes back to the text so that typing can go on right after it.
    connect(cliente, &QPushButton::clicked, this, [this] {
        m_edit->textCursor().insertText(QStringLiteral("<<<CLIENTE>>>"));
        m_edit->setFocus();
    });
    connect(endereco, &QPushButton::clicked, this, [this] {
        m_edit->textCursor().insertText(QStringLiteral("<<<ENDERECO_CLI>>>"));
        m_edit->setFocus();
    });
    // The flag has to be set before close(), because closeEvent runs inside that call and
    // podeFechar reads m_gravou there.
    connect(m_grava, &QPushButton::clicked, this, [this] {
        m_gravou = true;
        close();
    });
    connect(m_cancela, &QPushButton::clicked, this, [this] {
        m_gravou = false;
        close();
    });
    // textActivated fires for a choice made by the user, not for setCurrentFont. That lets
    // atualizaFormato update this box without the font being applied to the text again.
    connect(m_fonte, &QFontComboBox::textActivated, this, [this](const QString& f) {
        QTextCharFormat fmt;
        fmt.setFontFamilies({f});
        mesclaFormato(fmt);
    });
    connect(m_tamanho, &QComboBox::textActivated, this, [this](const QString& s) {
        const double pt = s.toDouble();
        if (pt > 0 && pt <= 1638) {
            QTextCharFormat fmt;
            fmt.setFontPointSize(pt);
            mesclaFormato(fmt);
        }
    });
    // Emitted when the caret reaches text with another format as well as after a format command,
    // so the controls follow both.
    connect(m_edit, &QTextEdit::currentCharFormatChanged, this, [this](const QTextCharFormat&) { atualizaFormato(); });
    // Fires when the modified state flips, not on each keystroke. The setModified(false) in
    // carrega therefore clears the message again.
    connect(m_edit->document(), &QTextDocument::modificationChanged, this, [this](bool mudou) {
        m_status->showMessage(mudou ? QStringLiteral("Modificado") : QString());
    });
}

TfrmEditorTextosVelmora::~TfrmEditorTextosVelmora() = default;

void TfrmEditorTextosVelmora::setTitulo(const QString& titulo)
{
    m_titulo->setText(titulo);
}

// Replaces the whole document with the given bytes. On a zk::Error the user is told and false
// comes back, which makes registraEditorTextos return without showing the window.
bool TfrmEditorTextosVelmora::carrega(const QByteArray& conteudo)
{
    Geral::Aguarde(QStringLiteral("Abrindo arquivo..."));
    try {
        zk::richtext::loadDocument(m_edit->document(), conteudo);
    } catch (const zk::Error&) {
        // The wait message is taken down before the error box opens, so the two do not appear
        // together.
        Geral::Aguarde(QString());
        Dialogos::erro(QStringLiteral("Erro ao abrir arquivo para edição."));
        return false;
    }
    Geral::Aguarde(QString());
    // Filling the document can itself count as a change; resetting the flag makes the freshly
    // loaded text the unmodified state.
    m_edit->document()->setModified(false);
    m_edit->moveCursor(QTextCursor::Start);
    return true;
}

// Serialises the document as it stands at the call. Both the reply to the calling screen and
// "Salvar como" use it, so they get the same format.
QByteArray TfrmEditorTextosVelmora::conteudo() const
{
    return zk::richtext::saveDocument(m_edit->document());
}

// Creates one named action with its handler. The dialog is its parent, which frees it and also
// lets findChild in montaBarras reach it, so the name has to be unique within the dialog.
QAction* TfrmEditorTextosVelmora::acao(const QString& texto, const QString& nome, std::function<void()> f,
                                       const QKeySequence& atalho)
{
    auto* a = new QAction(texto, this);
    a->setObjectName(nome);
    // Cut, copy and paste are created without a shortcut here; QTextEdit handles those keys
    // itself.
    if (!atalho.isEmpty())
        a->setShortcut(atalho);
    connect(a, &QAction::triggered, this, [f = std::move(f)] { f(); });
    return a;
}

// Creates the actions menu by menu. The handlers hold either the dialog or a copy of the m_edit
// pointer, and both outlive the actions. The object names given here are the keys montaBarras
// searches by.
void TfrmEditorTextosVelmora::montaMenus()
{
    QTextEdit* e = m_edit;
    QMenu* arquivo = m_menu->addMenu(QStringLiteral("&Arquivo"));
    // QTextEdit::clear() drops the undo history too, so "Desfazer" cannot bring the old text back.
    arquivo->addAction(acao(QStringLiteral("&Novo"), QStringLiteral("actNovo"), [e] { e->clear(); }));
    arquivo->addAction(acao(QStringLiteral("&Abrir..."), QStringLiteral("actAbrir"), [this] { abreArquivo(); }));
    arquivo->addAction(
        acao(QStringLiteral("Salvar &como..."), QStringLiteral("actSalvarComo"), [this] { salvaArquivo(); }));
    arquivo->addSeparator();
    arquivo->addAction(acao(QStringLiteral("&Visualizar impressão..."), QStringLiteral("actVisualizar"),
                            [this] { visualiza(); }));
    arquivo->addSeparator();
    // Leaves m_gravou as it is and takes the normal closing path, so podeFechar decides whether a
    // question is due.
    arquivo->addAction(acao(QStringLiteral("Sai&r"), QStringLiteral("actSair"), [this] { close(); }));

    QMenu* editar = m_menu->addMenu(QStringLiteral("&Editar"));
    editar->addAction(acao(QStringLiteral("&Desfazer"), QStringLiteral("actDesfazer"), [e] { e->undo(); },
                           QKeySequence::Undo));
    editar->addAction(acao(QStringLiteral("&Refazer"), QStringLiteral("actRefazer"), [e] { e->redo(); },
                           QKeySequence::Redo));
    editar->addSeparator();
    editar->addAction(acao(QStringLiteral("Recor&tar"), QStringLiteral("actRecortar"), [e] { e->cut(); }));
    editar->addAction(acao(QStringLiteral("&Copiar"), QStringLiteral("actCopiar"), [e] { e->copy(); }));
    editar->addAction(acao(QStringLiteral("Co&lar"), QStringLiteral("actColar"), [e] { e->paste(); }));
    editar->addAction(acao(QStringLiteral("Selecionar &tudo"), QStringLiteral("actSelecionarTudo"),
                           [e] { e->selectAll(); }));
    editar->addSeparator();
    editar->addAction(acao(QStringLiteral("&Localizar..."), QStringLiteral("actLocalizar"), [this] { localiza(false); },
                           QKeySequence::Find));
    editar->addAction(acao(QStringLiteral("&Substituir..."), QStringLiteral("actSubstituir"),
                           [this] { localiza(true); }, QKeySequence::Replace));

    QMenu* fonte = m_menu->addMenu(QStringLiteral("&Fonte"));
    fonte->addAction(acao(QStringLiteral("&Fonte..."), QStringLiteral("actFonte"), [this] {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, m_edit->currentFont(), this);
        if (ok) {
            QTextCharFormat fmt;
            // setFont sets the font's properties in the format, so family, size, weight and style
            // from the dialog are all applied in one merge.
            fmt.setFont(f);
            mesclaFormato(fmt);
        }
    }));
    // A checkable action flips its state before triggered is emitted, so isChecked() already holds
    // the state the user wants. The handler reads the member when it runs, by which time the
    // assignment is long done.
    m_negrito = acao(QStringLiteral("&Negrito"), QStringLiteral("actNegrito"), [this] {
        QTextCharFormat f;
        f.setFontWeight(m_negrito->isChecked() ? QFont::Bold : QFont::Normal);
        mesclaFormato(f);
    }, QKeySequence::Bold);
    m_italico = acao(QStringLiteral("&Itálico"), QStringLiteral("actItalico"), [this] {
        QTextCharFormat f;
        f.setFontItalic(m_italico->isChecked());
        mesclaFormato(f);
    }, QKeySequence::Italic);
    m_sublinhado = acao(QStringLiteral("&Sublinhado"), QStringLiteral("actSublinhado"), [this] {
        QTextCharFormat f;
        f.setFontUnderline(m_sublinhado->isChecked());
        mesclaFormato(f);
    }, QKeySequence::Underline);
    // Both the three handlers and atualizaFormato rely on the check state; on an action that is
    // not checkable isChecked() stays false and the style could not be switched on.
    for (QAction* a : {m_negrito, m_italico, m_sublinhado})
        a->setCheckable(true);
    fonte->addActions({m_negrito, m_italico, m_sublinhado});
    // This action has no check state, so the new value is the opposite of the format at the caret.
    // A selection with mixed formatting ends up uniform.
    fonte->addAction(acao(QStringLiteral("&Tachado"), QStringLiteral("actTachado"), [this] {
        QTextCharFormat f;
        f.setFontStrikeOut(!m_edit->currentCharFormat().fontStrikeOut());
        mesclaFormato(f);
    }));
    // Superscript and subscript are values of one property: choosing one replaces the other, and
    // choosing the same one again returns to the normal line.
    fonte->addAction(acao(QStringLiteral("Sobr&escrito"), QStringLiteral("actSobrescrito"), [this] {
        QTextCharFormat f;
        f.setVerticalAlignment(m_edit->currentCharFormat().verticalAlignment() == QTextCharFormat::AlignSuperScript
                                   ? QTextCharFormat::AlignNormal
                                   : QTextCharFormat::AlignSuperScript);
        mesclaFormato(f);
    }));
    fonte->addAction(acao(QStringLiteral("S&ubscrito"), QStringLiteral("actSubscrito"), [this] {
        QTextCharFormat f;
        f.setVerticalAlignment(m_edit->currentCharFormat().verticalAlignment() == QTextCharFormat::AlignSubScript
                                   ? QTextCharFormat::AlignNormal
                                   : QTextCharFormat::AlignSubScript);
        mesclaFormato(f);
    }));
    // Takes the size at the caret, adds one point and stops at 1638. With 11 at the caret the
    // whole selection becomes 12, even if parts of it had other sizes.
    fonte->addAction(acao(QStringLiteral("Aumentar fonte"), QStringLiteral("actFonteMaior"), [this] {
        QTextCharFormat f;
        f.setFontPointSize(std::min(m_edit->currentFont().pointSizeF() + 1, 1638.0));
        mesclaFormato(f);
    }));
    fonte->addAction(acao(QStringLiteral("Diminuir fonte"), QStringLiteral("actFonteMenor"), [this] {
        QTextCharFormat f;
        // The floor keeps the size positive: from 1 point the subtraction gives 0 and 1.0 is used.
        f.setFontPointSize(std::max(m_edit->currentFont().pointSizeF() - 1, 1.0));
        mesclaFormato(f);
    }));
    fonte->addSeparator();
    fonte->addAction(acao(QStringLiteral("&Cor do texto..."), QStringLiteral("actCorTexto"), [this] {
        const QColor c = QColorDialog::getColor(m_edit->textColor(), this);
        // getColor returns an invalid colour when the user cancels, and the text is then left
        // alone.
        if (c.isValid()) {
            QTextCharFormat f;
            f.setForeground(c);
            mesclaFormato(f);
        }
    }));
    fonte->addAction(acao(QStringLiteral("Cor de &realce..."), QStringLiteral("actCorFundo"), [this] {
        // The picker starts at yellow whatever highlight the text has now.
        const QColor c = QColorDialog::getColor(Qt::yellow, this);
        if (c.isValid()) {
            QTextCharFormat f;
            f.setBackground(c);
            mesclaFormato(f);
        }
    }));

    QMenu* paragrafo = m_menu->addMenu(QStringLiteral("&Parágrafo"));
    // Returns a ready handler for one alignment, so that the four actions differ just in the value
    // passed. The pointer and the alignment are copied, because the handler runs long after this
    // method has returned.
    const auto alinha = [e](Qt::Alignment a) { return [e, a] { e->setAlignment(a); }; };
    paragrafo->addAction(acao(QStringLiteral("À &esquerda"), QStringLiteral("actAlinhaEsquerda"),
                              alinha(Qt::AlignLeft)));
    paragrafo->addAction(acao(QStringLiteral("&Centralizado"), QStringLiteral("actCentraliza"),
                              alinha(Qt::AlignHCenter)));
    paragrafo->addAction(acao(QStringLiteral("À &direita"), QStringLiteral("actAlinhaDireita"),
                              alinha(Qt::AlignRight)));
    paragrafo->addAction(acao(QStringLiteral("&Justificado"), QStringLiteral("actJustifica"),
                              alinha(Qt::AlignJustify)));
    paragrafo->addSeparator();
    paragrafo->addAction(acao(QStringLiteral("&Marcadores"), QStringLiteral("actMarcadores"),
                              [this] { lista(QTextListFormat::ListDisc); }));
    paragrafo->addAction(acao(QStringLiteral("&Numeração"), QStringLiteral("actNumeracao"),
                              [this] { lista(QTextListFormat::ListDecimal); }));
    paragrafo->addAction(acao(QStringLiteral("Aumentar recuo"), QStringLiteral("actRecuoMais"), [this] { recuo(1); }));
    paragrafo->addAction(acao(QStringLiteral("Diminuir recuo"), QStringLiteral("actRecuoMenos"),
                              [this] { recuo(-1); }));
    paragrafo->addSeparator();
    // Builds a handler for a line height in percent of the natural one: 100 is single, 150 one and
    // a half, 200 double. Merging leaves the paragraph's alignment and margins untouched.
    const auto espaco = [this](double linha) {
        return [this, linha] {
            QTextBlockFormat f;
            f.setLineHeight(linha, QTextBlockFormat::ProportionalHeight);
            m_edit->textCursor().mergeBlockFormat(f);
        };
    };
    paragrafo->addAction(acao(QStringLiteral("Espaçamento simples"), QStringLiteral("actEspaco1"), espaco(100)));
    paragrafo->addAction(acao(QStringLiteral("Espaçamento 1,5"), QStringLiteral("actEspaco15"), espaco(150)));
    paragrafo->addAction(acao(QStringLiteral("Espaçamento duplo"), QStringLiteral("actEspaco2"), espaco(200)));
    paragrafo->addAction(acao(QStringLiteral("Espaço antes e depois..."), QStringLiteral("actEspacoParagrafo"), [this] {
        bool ok = false;
        // Proposes the bottom margin at the caret, rounded to whole pixels, and accepts 0 to 200.
        // The chosen number is written to both margins, so a differing top margin is replaced.
        const int px = QInputDialog::getInt(this, kTituloJanela, QStringLiteral("Espaço entre parágrafos (pixels):"),
                                            qRound(m_edit->textCursor().blockFormat().bottomMargin()), 0, 200, 1, &ok);
        if (ok) {
            QTextBlockFormat f;
            f.setTopMargin(px);
            f.setBottomMargin(px);
            m_edit->textCursor().mergeBlockFormat(f);
        }
    }));

    QMenu* formato = m_menu->addMenu(QStringLiteral("F&ormatar"));
    // An empty format is set rather than merged, since a merge can add or change properties but
    // not remove them. The second call covers the text typed next. Paragraph settings such as
    // alignment stay.
    formato->addAction(acao(QStringLiteral("&Limpar formatação"), QStringLiteral("actLimpaFormato"), [this] {
        QTextCursor c = m_edit->textCursor();
        c.setCharFormat(QTextCharFormat());
        m_edit->setCurrentCharFormat(QTextCharFormat());
    }));
    // Starts a new paragraph that demands a page break before it. The block gets this format
    // alone, so alignment and margins of the paragraph at the caret are not carried over.
    formato->addAction(acao(QStringLiteral("Quebra de &página"), QStringLiteral("actQuebraPagina"), [this] {
        QTextCursor c = m_edit->textCursor();
        QTextBlockFormat f;
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        c.insertBlock(f);
    }));
    formato->addAction(acao(QStringLiteral("Ampliar"), QStringLiteral("actZoomMais"), [e] { e->zoomIn(2); },
                            QKeySequence::ZoomIn));
    formato->addAction(acao(QStringLiteral("Reduzir"), QStringLiteral("actZoomMenos"), [e] { e->zoomOut(2); },
                            QKeySequence::ZoomOut));

    QMenu* inserir = m_menu->addMenu(QStringLiteral("&Inserir"));
    inserir->addAction(acao(QStringLiteral("&Figura..."), QStringLiteral("actInsereFigura"), [this] { insereImagem(); }));
    inserir->addAction(acao(QStringLiteral("&Tabela..."), QStringLiteral("actInsereTabela"), [this] { insereTabela(); }));
    inserir->addAction(acao(QStringLiteral("&Hiperlink..."), QStringLiteral("actInsereLink"), [this] { insereLink(); }));
    inserir->addAction(acao(QStringLiteral("&Caractere especial..."), QStringLiteral("actInsereCaractere"),
                            [this] { insereCaractere(); }));

    QMenu* tabela = m_menu->addMenu(QStringLiteral("&Tabela"));
    // Wraps a table command so that it does nothing when the caret is outside a table. Table, cell
    // and cursor are looked up at each click, so the command acts on the current caret position.
    const auto naTabela = [this](auto f) {
        return [this, f] {
            QTextCursor c = m_edit->textCursor();
            if (QTextTable* t = c.currentTable())
                f(t, t->cellAt(c), c);
        };
    };
    tabela->addAction(acao(QStringLiteral("Inserir linha acima"), QStringLiteral("actLinhaAcima"),
                           naTabela([](QTextTable* t, QTextTableCell cell, QTextCursor&) {
                               // insertRows puts the new row in front of the given index, so the
                               // cell's own row number means "above".
                               t->insertRows(cell.row(), 1);
                           })));
    tabela->addAction(acao(QStringLiteral("Inserir linha abaixo"), QStringLiteral("actLinhaAbaixo"),
                           naTabela([](QTextTable* t, QTextTableCell cell, QTextCursor&) {
                               // Adding the span steps over a merged cell: one that starts at row
                               // 1 and spans 2 rows gives index 3, just below it. For a plain cell
                               // this is simply the next row.
                               t->insertRows(cell.row() + cell.rowSpan(), 1);
                           })));
    tabela->addAction(acao(QStringLiteral("Inserir coluna à esquerda"), QStringLiteral("actColunaEsquerda"),
                           naTabela([](QTextTable* t, QTextTableCell cell, QTextCursor&) {
                               t->insertColumns(cell.column(), 1);
                           })));
    tabela->addAction(acao(QStringLiteral("Inserir coluna à direita"), QStringLiteral("actColunaDireita"),
                           naTabela([](QTextTable* t, QTextTableCell cell, QTextCursor&) {
                               // The same reckoning for columns: a cell at column 0 spanning 3
                               // gives index 3, to the right of the whole merged cell.
                               t->insertColumns(cell.column() + cell.columnSpan(), 1);
                           })));
    tabela->addSeparator();
    tabela->addAction(acao(QStringLiteral("Excluir linha"), QStringLiteral("actExcluiLinha"),
                           naTabela([](QTextTable* t, QTextTableCell cell, QTextCursor&) {
                               // Removes one row, for a merged cell the first one it covers. Qt
                               // deletes the whole table when its last remaining row goes.
                               t->removeRows(cell.row(), 1);
                           })));
    tabela->addAction(acao(QStringLiteral("Excluir coluna"), QStringLiteral("actExcluiColuna"),
                           naTabela([](QTextTable* t, QTextTableCell cell, QTextCursor&) {
                               t->removeColumns(cell.column(), 1);
                           })));
    tabela->addSeparator();
    // mergeCells works from the range selected by the cursor, which is why naTabela passes the
    // cursor along. Without a selection across cells nothing happens.
    tabela->addAction(acao(QStringLiteral("Mesclar células"), QStringLiteral("actMesclaCelulas"),
                           naTabela([](QTextTable* t, QTextTableCell, QTextCursor& c) { t->mergeCells(c); })));
    tabela->addAction(acao(QStringLiteral("Dividir célula"), QStringLiteral("actDivideCelula"),
                           naTabela([](QTextTable* t, QTextTableCell cell, QTextCursor&) {
                               // Splitting into spans of 1 by 1 undoes an earlier merge; a cell
                               // that is not merged stays as it is.
                               t->splitCell(cell.row(), cell.column(), 1, 1);
                           })));
}

// Puts actions already in the menus on the three toolbars. Because the objects are shared, a check
// mark or a trigger is the same in both places.
void TfrmEditorTextosVelmora::montaBarras()
{
    // findChild matches the object name exactly and gives null for an unknown one, so a name
    // changed in montaMenus has to be changed in the lists below as well. The order of each list
    // is the order of the buttons.
    const auto deMenu = [this](const QString& nome) { return findChild<QAction*>(nome); };
    for (const char* n : {"actNovo", "actAbrir", "actSalvarComo", "actVisualizar", "actLocalizar", "actRecortar",
                          "actCopiar", "actColar", "actDesfazer", "actRefazer", "actZoomMais", "actZoomMenos"})
        m_barraMain->addAction(deMenu(QString::fromLatin1(n)));
    for (const char* n : {"actNegrito", "actItalico", "actSublinhado", "actTachado", "actCorTexto", "actCorFundo",
                          "actAlinhaEsquerda", "actCentraliza", "actAlinhaDireita", "actJustifica", "actMarcadores",
                          "actNumeracao", "actRecuoMenos", "actRecuoMais"})
        m_barraFormatacao->addAction(deMenu(QString::fromLatin1(n)));
    for (const char* n : {"actInsereFigura", "actInsereTabela", "actInsereLink", "actInsereCaractere",
                          "actLinhaAbaixo", "actColunaDireita", "actMesclaCelulas"})
        m_barraTabela->addAction(deMenu(QString::fromLatin1(n)));
}

// Applies just the properties set in f and keeps the rest of the formatting. With no selection the
// word at the caret is taken: bold with the caret inside "total" makes the whole word bold.
void TfrmEditorTextosVelmora::mesclaFormato(const QTextCharFormat& f)
{
    // This is a copy of the edit's cursor, so selecting the word here does not show on screen or
    // move the caret.
    QTextCursor c = m_edit->textCursor();
    if (!c.hasSelection())
        c.select(QTextCursor::WordUnderCursor);
    c.mergeCharFormat(f);
    // Sets the format for what is typed next, which matters where there is no word under the caret
    // to change.
    m_edit->mergeCurrentCharFormat(f);
}

// Shows the format at the caret in the buttons and combos. setChecked does not emit triggered, and
// setCurrentFont and setEditText do not emit textActivated, so nothing here writes back into the
// text.
void TfrmEditorTextosVelmora::atualizaFormato()
{
    const QTextCharFormat f = m_edit->currentCharFormat();
    // Weights above bold count as bold too, so the button is also checked for an extra heavy font.
    m_negrito->setChecked(f.fontWeight() >= QFont::Bold);
    m_italico->setChecked(f.fontItalic());
    m_sublinhado->setChecked(f.fontUnderline());
    const QFont font = f.font();
    m_fonte->setCurrentFont(font);
    // fontPointSize() is 0 when the format sets no size; the document's default is shown then, for
    // example 11 while the font from the constructor is in force.
    m_tamanho->setEditText(QString::number(f.fontPointSize() > 0 ? f.fontPointSize()
                                                                  : m_edit->document()->defaultFont().pointSizeF()));
}

// Switches a list style on or off. If the paragraph is in a list of another style, the first test
// fails and createList puts the paragraphs concerned in a new list of the wanted style.
void TfrmEditorTextosVelmora::lista(int estilo)
{
    QTextCursor c = m_edit->textCursor();
    if (QTextList* l = c.currentList(); l && l->format().style() == estilo) {
        // The same button again takes the paragraph out of the list.
        l->remove(c.block());
        // Removing a block from a list moves the list's indent onto the paragraph. The format is
        // therefore read after remove() and its indent zeroed, or the text would stay shifted to
        // the right.
        QTextBlockFormat bf = c.blockFormat();
        bf.setIndent(0);
        c.setBlockFormat(bf);
        return;
    }
    QTextListFormat lf;
    lf.setStyle(static_cast<QTextListFormat::Style>(estilo));
    c.createList(lf);
}

// Moves the left margin by 40 per step and stops at 0. From 0 a step of 1 gives 40; from 20 a step
// of -1 would give -20 and ends at 0. The list indent is a separate property and is not touched.
void TfrmEditorTextosVelmora::recuo(int passo)
{
    QTextCursor c = m_edit->textCursor();
    QTextBlockFormat f = c.blockFormat();
    f.setLeftMargin(std::max(0.0, f.leftMargin() + passo * 40.0));
    c.setBlockFormat(f);
}

// Asks for rows, then columns; cancelling either prompt inserts nothing. Both start at 2 and have
// a minimum of 1, so an empty table cannot be asked for.
void TfrmEditorTextosVelmora::insereTabela()
{
    bool ok = false;
    const int linhas = QInputDialog::getInt(this, kTituloJanela, QStringLiteral("Número de linhas:"), 2, 1, 500, 1, &ok);
    if (!ok)
        return;
    const int colunas = QInputDialog::getInt(this, kTituloJanela, QStringLiteral("Número de colunas:"), 2, 1, 63, 1, &ok);
    if (!ok)
        return;
    QTextTableFormat tf;
    tf.setBorder(1);
    tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    // Collapsed borders let neighbouring cells share one line instead of drawing two side by side.
    tf.setBorderCollapse(true);
    tf.setCellPadding(2);
    tf.setCellSpacing(0);
    m_edit->textCursor().insertTable(linhas, colunas, tf);
}

void TfrmEditorTextosVelmora::insereImagem()
{
    const QString arquivo = QFileDialog::getOpenFileName(this, QStringLiteral("Inserir figura"), QString(),
                                                         QStringLiteral("Figuras (*.png *.jpg *.jpeg)"));
    if (arquivo.isEmpty())
        return;
    QFile f(arquivo);
    QTextCursor c = m_edit->textCursor();
    // The file is read just when it could be opened. A file that cannot be opened and content that
    // insertImage refuses end in the same message; the filter in the file dialog looks at names,
    // not at content.
    if (!f.open(QIODevice::ReadOnly) || !zk::richtext::insertImage(c, f.readAll()))
        Dialogos::erro(QStringLiteral("Não foi possível inserir a figura: o arquivo não é uma figura PNG ou JPEG."));
}

// Turns the selection into a link, or inserts the address itself as link text when nothing is
// selected. A cancelled prompt or an address of blanks alone changes nothing.
void TfrmEditorTextosVelmora::insereLink()
{
    bool ok = false;
    const QString url = QInputDialog::getText(this, kTituloJanela, QStringLiteral("Endereço do hiperlink:"),
                                              QLineEdit::Normal, QStringLiteral("http://"), &ok)
                            .trimmed();
    if (!ok || url.isEmpty())
        return;
    QTextCursor c = m_edit->textCursor();
    QTextCharFormat f;
    f.setAnchor(true);
    // The target goes through hrefFor, as in linkAutomatico, while the visible text stays as
    // typed.
    f.setAnchorHref(zk::richtext::hrefFor(url));
    f.setFontUnderline(true);
    f.setForeground(QColor(0, 0, 255));
    if (c.hasSelection())
        c.mergeCharFormat(f);
    else
        c.insertText(url, f);
}

// Shows one button per symbol; a click inserts it at the caret and closes the window. The handlers
// refer to the local dialog, which exec() keeps alive until one of them has run or the user closes
// it.
void TfrmEditorTextosVelmora::insereCaractere()
{
    QDialog d(this);
    d.setWindowTitle(QStringLiteral("Caractere especial"));
    auto* grade = new QGridLayout(&d);
    // The loop below walks single QChar units, so a symbol added here must fit in one UTF-16 unit;
    // one made of a surrogate pair would be split over two buttons.
    const QString caracteres = QStringLiteral("§°ªº±×÷µ²³½¼¾©®™€£¥•–—“”‘’«»…‰≤≥≠≈∞√ΩαβγδπσΔΣ←→↑↓✓");
    int i = 0;
    for (const QChar ch : caracteres) {
        auto* b = new QToolButton(&d);
        b->setText(QString(ch));
        b->setMinimumSize(28, 28);
        connect(b, &QToolButton::clicked, &d, [this, &d, ch] {
            m_edit->textCursor().insertText(QString(ch));
            d.accept();
        });
        // Ten buttons to a row: the symbol with index 23 lands in row 2, column 3, both counted
        // from 0.
        grade->addWidget(b, i / 10, i % 10);
        ++i;
    }
    d.exec();
}

// Builds one dialog for both searching and replacing. The search field starts with the selected
// text, and the replacement field is created in both cases but stays hidden for a plain search.
void TfrmEditorTextosVelmora::localiza(bool substituir)
{
    QDialog d(this);
    d.setWindowTitle(substituir ? QStringLiteral("Substituir") : QStringLiteral("Localizar"));
    auto* l = new QGridLayout(&d);
    auto* busca = new QLineEdit(m_edit->textCursor().selectedText(), &d);
    auto* troca = new QLineEdit(&d);
    auto* maiusculas = new QCheckBox(QStringLiteral("Diferenciar maiúsculas"), &d);
    l->addWidget(new QLabel(QStringLiteral("Localizar:"), &d), 0, 0);
    l->addWidget(busca, 0, 1);
    if (substituir) {
        l->addWidget(new QLabel(QStringLiteral("Substituir por:"), &d), 1, 0);
        l->addWidget(troca, 1, 1);
    } else {
        troca->hide();
    }
    l->addWidget(maiusculas, 2, 1);
    auto* proxima = new QPushButton(QStringLiteral("Localizar &próxima"), &d);
    l->addWidget(proxima, 0, 2);
    // Evaluated at each click, so ticking the box between two searches takes effect at once.
    const auto flags = [maiusculas] {
        return maiusculas->isChecked() ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags();
    };
    connect(proxima, &QPushButton::clicked, &d, [this, busca, flags] {
        // Searches from the caret onwards. If that fails the search starts once more from the top,
        // and the message comes up when the second pass finds nothing either; the caret is then at
        // the start of the text.
        if (!m_edit->find(busca->text(), flags())) {
            m_edit->moveCursor(QTextCursor::Start);
            if (!m_edit->find(busca->text(), flags()))
                Dialogos::informacao(QStringLiteral("Texto não encontrado."));
        }
    });
    if (substituir) {
        auto* uma = new QPushButton(QStringLiteral("&Substituir"), &d);
        auto* todas = new QPushButton(QStringLiteral("Substituir &tudo"), &d);
        l->addWidget(uma, 1, 2);
        l->addWidget(todas, 2, 2);
        // Replaces the selection if it is a match and then moves on to the next one. On the first
        // click, with nothing matching selected, it just finds. Going through the other button
        // reuses its restart from the top and its message.
        connect(uma, &QPushButton::clicked, &d, [this, busca, troca, flags, proxima] {
            QTextCursor c = m_edit->textCursor();
            const Qt::CaseSensitivity cs = (flags() & QTextDocument::FindCaseSensitively) ? Qt::CaseSensitive
                                                                                           : Qt::CaseInsensitive;
            // The comparison follows the same check box as the search: with the box clear, a
            // selected "Casa" counts as a match for "casa" and is replaced.
            if (c.hasSelection() && c.selectedText().compare(busca->text(), cs) == 0)
                c.insertText(troca->text());
            proxima->click();
        });
        connect(todas, &QPushButton::clicked, &d, [this, busca, troca, flags] {
            if (busca->text().isEmpty())
                return;
            QTextCursor c(m_edit->document());
            // This cursor exists to group the replacements into one edit block, so that a single
            // "Desfazer" takes them all back.
            c.beginEditBlock();
            int n = 0;
            // Starts at position 0, whatever the caret position. Each further search begins behind
            // the text just inserted, so a replacement containing the search text is not matched
            // again: "a" by "aa" turns "aba" into "aabaa" with n = 2.
            for (QTextCursor f = m_edit->document()->find(busca->text(), 0, flags()); !f.isNull();
                 f = m_edit->document()->find(busca->text(), f, flags())) {
                f.insertText(troca->text());
                ++n;
            }
            c.endEditBlock();
            Dialogos::informacao(QStringLiteral("%1 ocorrência(s) substituída(s).").arg(n));
        });
    }
    d.exec();
}

// Replaces the text being edited with the contents of a file. Nothing reaches the calling screen
// until the dialog is closed with "SIM".
void TfrmEditorTextosVelmora::abreArquivo()
{
    const QString arquivo = QFileDialog::getOpenFileName(this, QStringLiteral("Abrir"), QString(),
                                                         QStringLiteral("Textos (*.rtf *.txt)"));
    if (arquivo.isEmpty())
        return;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        Dialogos::erro(QStringLiteral("Erro ao abrir arquivo para edição."));
        return;
    }
    try {
        zk::richtext::loadDocument(m_edit->document(), f.readAll());
        // In contrast to carrega the document is marked as modified, because the imported text is
        // not what the calling screen handed in.
        m_edit->document()->setModified(true);
    } catch (const zk::Error&) {
        Dialogos::erro(QStringLiteral("Erro ao abrir arquivo para edição."));
    }
}

// Writes a copy to disk. Neither m_gravou nor the modified flag changes, so exporting does not
// count as saving when the dialog closes.
void TfrmEditorTextosVelmora::salvaArquivo()
{
    const QString arquivo = QFileDialog::getSaveFileName(this, QStringLiteral("Salvar como"), QString(),
                                                         QStringLiteral("Rich Text (*.rtf)"));
    if (arquivo.isEmpty())
        return;
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(conteudo()) < 0)
        Dialogos::erro(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(arquivo));
}

// Shows the print preview on A4. The printer is declared before the preview that points to it, so
// it is destroyed after it.
void TfrmEditorTextosVelmora::visualiza()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(m_titulo->text());
    QPrintPreviewDialog preview(&printer, this);
    // The preview emits this whenever it needs the pages again, for instance after a change of
    // orientation, so the document is printed anew to the printer it passes.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* p) { m_edit->document()->print(p); });
    preview.exec();
}

// Turns the word just before the caret into a link if it looks like an address. eventFilter calls
// it before the separator key reaches the editor, so the caret still stands right after the word.
void TfrmEditorTextosVelmora::linkAutomatico()
{
    QTextCursor c = m_edit->textCursor();
    // A selection is about to be replaced by the key. Leaving here also matters for the last step,
    // where setCurrentCharFormat would otherwise reformat the selected text.
    if (c.hasSelection())
        return;
    // Walks back from the caret to the nearest blank within the paragraph. For "veja abc" with the
    // caret at the end, inicio goes from 8 down to 5 and the word is "abc". A comma does not stop
    // the walk.
    const QString antes = c.block().text().left(c.positionInBlock());
    qsizetype inicio = antes.size();
    while (inicio > 0 && !antes.at(inicio - 1).isSpace())
        --inicio;
    const QString palavra = antes.mid(inicio);
    QTextCharFormat atual = m_edit->currentCharFormat();
    if (!palavra.isEmpty() && zk::richtext::looksLikeUrl(palavra) && !atual.isAnchor()) {
        QTextCursor w(m_edit->document());
        // Converts the offset in the paragraph into a document position: a block at 100 with
        // inicio 5 gives 105. A second cursor is used so that the caret and the visible selection
        // stay put.
        w.setPosition(c.block().position() + static_cast<int>(inicio));
        w.setPosition(c.position(), QTextCursor::KeepAnchor);
        QTextCharFormat link;
        link.setAnchor(true);
        link.setAnchorHref(zk::richtext::hrefFor(palavra));
        link.setFontUnderline(true);
        link.setForeground(QColor(0, 0, 255));
        w.mergeCharFormat(link);
    }
    // What is typed next is no longer part of a link.
    if (atual.isAnchor() || m_edit->currentCharFormat().isAnchor()) {
        // Read again here because merging the link into the word may have changed the format at
        // the caret. With no selection, setting it affects the coming text and leaves the link
        // itself as it is.
        QTextCharFormat f = m_edit->currentCharFormat();
        f.setAnchor(false);
        f.setAnchorHref(QString());
        f.setFontUnderline(false);
        f.clearForeground();
        m_edit->setCurrentCharFormat(f);
    }
}

// Watches the editor for keys that end a word and its viewport for clicks on links. It consumes
// neither: the event goes on to the base class, so the typed character is still inserted.
bool TfrmEditorTextosVelmora::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        const int key = k->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Space || key == Qt::Key_Comma || key == Qt::Key_Semicolon
            || key == Qt::Key_Return || key == Qt::Key_Enter)
            linkAutomatico();
    } else if (watched == m_edit->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* m = static_cast<QMouseEvent*>(event);
        // anchorAt expects viewport coordinates, which is what a mouse event sent to the viewport
        // carries.
        const QString href = m_edit->anchorAt(m->position().toPoint());
        // With a selection present the release is taken as the end of a drag over the text, and
        // the link is not opened.
        if (!href.isEmpty() && !m_edit->textCursor().hasSelection()) {
            const QUrl url(href);
            // Only web and mail addresses are followed from a stored text.
            if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")
                || url.scheme() == QLatin1String("mailto"))
                QDesktopServices::openUrl(url);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Settles m_resposta and tells whether the window may close. The answer depends on m_gravou,
// m_pergunta and the user's reply; the document's modified flag plays no part.
bool TfrmEditorTextosVelmora::podeFechar()
{
    // One close can arrive here twice, since QDialog::closeEvent calls reject(). Once decided, the
    // answer stands and the question is not put again.
    if (m_decidido)
        return true;
    if (!m_pergunta) {
        // The calling screen saves these texts: "Grava" hands them over.
        m_resposta = m_gravou ? QStringLiteral("SIM") : QStringLiteral("NÃO");
    } else if (m_gravou) {
        m_resposta = QStringLiteral("SIM");
    } else {
        const Dialogos::Botao b = Dialogos::pergunta(
            QStringLiteral("Atenção"), QStringLiteral("A edição do texto não foi salva. Deseja salvar?"),
            Dialogos::Icone::Aviso, {Dialogos::Botao::Sim, Dialogos::Botao::Nao, Dialogos::Botao::Cancelar},
            Dialogos::Botao::Sim);
        // The window stays open and m_decidido stays false, so the next attempt to close asks
        // again.
        if (b == Dialogos::Botao::Cancelar) {
            m_resposta = QStringLiteral("NÃO");
            return false;
        }
        m_resposta = b == Dialogos::Botao::Sim ? QStringLiteral("SIM") : QStringLiteral("NÃO");
    }
    m_decidido = true;
    return true;
}

// Esc comes here directly without a closeEvent, so the same check is needed in both places.
void TfrmEditorTextosVelmora::reject()
{
    if (podeFechar())
        QDialog::reject();
}

void TfrmEditorTextosVelmora::closeEvent(QCloseEvent* event)
{
    if (!podeFechar()) {
        // Ignoring the event is what keeps the window open; the base class is not called, as it
        // would go on to reject().
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Installs the callback that answers editing requests. Each request gets its own dialog on the
// stack, so no text or answer is left over from an earlier one.
void registraEditorTextos()
{
    Geral::instalaEditorDeTextos([](const Geral::PedidoEditorTextos& p) {
        Geral::RespostaEditorTextos r;
        TfrmEditorTextosVelmora w(QApplication::activeWindow());
        w.documento_edicao = p.chave;
        w.setTitulo(p.titulo);
        w.setPerguntaAoFechar(p.perguntaAoFechar);
        // After a failed load the default reply is returned without opening the window; carrega
        // has already shown the error.
        if (!w.carrega(p.conteudo))
            return r;
        // Blocks until podeFechar has let the window close, so the answer read next is final.
        w.exec();
        r.resposta = w.resposta();
        // The text is serialised just for "SIM". Otherwise conteudo keeps its initial value, and
        // the caller has to look at resposta before using it.
        if (r.resposta == QLatin1String("SIM"))
            r.conteudo = w.conteudo();
        return r;
    });
}
