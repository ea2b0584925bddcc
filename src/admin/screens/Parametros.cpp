/*
 * Builds the parameters dialog from tables, fills it from the loaded parameter set and writes it
 * back after checking. Each box gets a Campo that ties it to a row letter and a column;
 * carregaCampos and coletaCampos walk that list to move values between the screen and m_p. Boxes
 * are also found by a key such as "G.ASO_TIPO_IMPRESSAO", which links dependent fields, focus and
 * error messages. The order is fixed: montaTela creates the boxes, the load fills m_p, then the
 * lists and fields are filled. The database choice lists, the logo and the QR controls are handled
 * apart from the Campo list.
 */
#include "admin/screens/Parametros.h"

#include "admin/screens/ExamesPadraoPagina.h"
#include "admin/screens/LayoutsPreview.h"
#include "admin/screens/ModelosCores.h"
#include "admin/screens/TelasEmpresa.h"
#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/TabelaParametros.h"
#include "core/Variantes.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesAdmin.h"
#include "platform/common/Error.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/FormBuilder.h"
#include "platform/report/Geral2Imagens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <map>
#include <memory>

using namespace ParametrosRegras;

namespace {
QString S(const char* s)
{
    return QString::fromUtf8(s);
}

using Tipo = TabelaParametros::Campo;

// A field's label as a message names it: without its closing ":" or ".".
QString rotuloNaMensagem(QString legenda)
{
    // A loop, because a label may end in several such marks: "Nome.:" becomes "Nome".
    while (legenda.endsWith(QLatin1Char(':')) || legenda.endsWith(QLatin1Char('.')))
        legenda.chop(1);
    return legenda;
}

// A button on a page's form, below what the page holds so far.
QPushButton* botao(Formulario& f, const char* nome, const char* texto)
{
    auto* b = new QPushButton(S(texto));
    // The layout pages pass null here, since the same two buttons repeat on several pages and have
    // no name of their own.
    if (nome)
        b->setObjectName(QString::fromLatin1(nome));
    f.add(b, {});
    return b;
}

// One bound field: its page, row ('P' PARAMETROS, 'G' PARAMETROS_GERAIS,
// 'A' anamnesis answers, or a layout's letter), column, kind and caption.
struct Def {
    // The texts are held as bare pointers, so they must live as long as the static list that
    // campos() builds.
    const char* principal;
    const char* aba;
    char linha;
    const char* coluna;
    Tipo tipo;
    const char* legenda;
    const char* opcoes = nullptr; // "v=texto|v=texto" or the text's length for Texto
};

// The fields in screen order: the parameter columns as their table declares
// them, then the layout rows' own.
const QList<Def>& campos()
{
    // Built once, on first use. Columns of kind Nenhum get no box here. The order matters beyond
    // looks: pages are created as they first appear, and the city field looks up the state box
    // made before it.
    static const QList<Def> todos = [] {
        QList<Def> l;
        for (const TabelaParametros::Coluna& c : TabelaParametros::colunas())
            if (c.campo != Tipo::Nenhum)
                l.append({ c.grupo, c.pagina, c.linha == TabelaParametros::Linha::Usuario ? 'P' : 'G', c.nome, c.campo,
                    c.legenda, c.opcoes });
        // These two belong to layout rows, not to the parameter tables. Listing them here places
        // them above the line and column boxes of their pages, while the letters 'Q' and '4' send
        // their values to the right layout through layoutDe.
        l.append({ "Configuração do Sistema", "Cheque Eletronico", 'Q', "QTD_LINHAS", Tipo::Numero,
            "Quantidade de Linhas por folha: " });
        l.append({ "Configuração do ASO", "Configuração Específico 4", '4', "ESPACO_2_VIAS", Tipo::Numero,
            "Distância 2ª Via" });
        return l;
    }();
    return todos;
}

// Position decides the column: the first caption belongs to RESPOSTA_01 and the last to
// RESPOSTA_14. Inserting a caption in the middle would shift every later answer to another column.
const char* Respostas[]
    = { "01 - Queixa Ocupacional", "02 - Funções Anteriores", "03 - Doenças Pregressas", "04 - Antecedentes Familiares",
          "05 - Cabeça / Pescoço", "06 - Aparelho Circulatório/Respiratório", "07 - Aparelho Digestivo/Geniturinário",
          "08 - Aparelho Genitourinário", "09 - Aparelho Ósteo-Muscular", "10 - Aparelho Respiratório",
          "11 - Membros Inferiores", "12 - Fraturas / Luxações", "13 - Sistema Nervoso", "14 - Conclusão" };

// Layout items per tab: column prefix and caption (line/column pairs).
struct ItemLayout {
    // The column name is this prefix plus the layout's suffix: "NOME" gives NOME_L and NOME_C on
    // the ASO page, but NOME_LIN and NOME_COL on the invoice page. With soColuna set, just the
    // column position exists, as in UF_COL.
    const char* item;
    const char* legenda;
    bool soColuna = false;
};
const ItemLayout ItensCabecalho[] = { { "NOME", "Nome" }, { "DATA_NASC_D", "Dt.Nasc.Dia" },
    { "DATA_NASC_M", "Dt.Nasc.Mes" }, { "DATA_NASC_A", "Dt.Nasc.Ano" }, { "IDADE", "Idade" }, { "RG_CTPS", "RG/CTPS" },
    { "NATURAL", "Natural" }, { "SEXO_M", "Sexo Masculino" }, { "SEXO_F", "Sexo Feminino" }, { "MAE", "Mãe" },
    { "FUNCAO", "Função" }, { "SETOR", "Setor" }, { "EMPRESA", "Empresa" }, { "DATA_EXAME_D", "Dt.Exame Dia" },
    { "DATA_EXAME_M", "Dt,Exame Mes" }, { "DATA_EXAME_A", "Dt.Exame Ano" }, { "ADMISSIONAL", "Admissional" },
    { "PERIODICO", "Periódico" }, { "MUDANCA", "Mud. de Função" }, { "RETORNO", "Ret. ao Trabalho" },
    { "DEMISSIONAL", "Demissional" }, { "DATA_ADM_D", "Dt.Adm.Dia" }, { "DATA_ADM_M", "Dt.Adm.Mes" },
    { "DATA_ADM_A", "Dt.Adm.Ano" } };
const ItemLayout ItensAso4[] = { { "NOME", "Nome" }, { "SEXO", "Sexo" }, { "DATA_NASC", "Data Nasc." },
    { "DOCUMENTO", "Documento" }, { "ESTADO_CIVIL", "Estado Civil" }, { "SETOR", "Setor" }, { "FUNCAO", "Função" },
    { "DESC_EXAME", "Tipo Exame" }, { "DATA_EXAME", "Data Exame" }, { "EMPRESA", "Empresa" }, { "OBS", "Obs." },
    { "DATA_VALIDADE", "Data Validade" }, { "RISCO", "Riscos" }, { "EXAME_COMPL", "Exames Compl." },
    { "MEDICO_EXAMINA", "Médico Exam." }, { "DATA_EXTENSO", "Data Extenso" } };
const ItemLayout ItensNota[] = { { "NUMERO", "Número" }, { "DATA_EMISSAO", "Data Emissao" }, { "NOME", "Nome" },
    { "END", "Endereço" }, { "CIDADE", "Municipio" }, { "CNPJ_CPF", "CNPJ_CPF" }, { "COND_PGTO", "Cond.Pgto." },
    { "ITENS_QTD", "Quant." }, { "ITENS_DESCRICAO", "Desc.dos Serviços" }, { "ISSQN_BASE_CALC", "Base Cálc. ISSQN" },
    { "TOTAL_NOTA", "Total da Nota" }, { "UF", "UF", true }, { "CEP", "CEP", true }, { "INSC_EST", "Insc.Est.", true },
    { "INSC_MUNIC", "Insc.Munic.", true }, { "FONE", "Fone", true }, { "ITENS_UN", "Unid.", true },
    { "ITENS_VLR_UNIT", "Valor Unit.", true }, { "ITENS_VLR_TOT", "Valor Total", true },
    { "ISSQN_VLR_UN", "Valor ISSQN", true }, { "ISSQN_ALIQ", "Alíq. ISSQN", true } };
const ItemLayout ItensCheque[] = { { "VALOR", "Valor" }, { "VALOR_EXTENSO", "Valor Extenso" },
    { "BENEFICIARIO", "Beneficiario" }, { "DATA_EXTENSO", "Data de Emissão" } };

// The order is that of the flags in m_p.itensQr, which are matched by position. Moving a name
// would attach a stored flag to another item.
const char* NomesQr[] = { "Empresa", "Nome do Empregado", "Setor", "Função", "Data de Nascimento", "CPF",
    "Exame Ocupacional", "Data de Realização", "Data da Conclusão", "Data de Validade", "Riscos Ocupacionais Expostos",
    "Exames Complementares", "Observações", "Site", "Email" };

// Turns the row letter of a Campo into its layout. Letters not listed fall to the cheque, which is
// how 'Q' gets there, so a new layout letter needs its own case.
Layout layoutDe(char c)
{
    switch (c) {
    case 'C':
        return Layout::Cabecalho;
    case '4':
        return Layout::AsoEspecifico4;
    case 'N':
        return Layout::NotaFiscal;
    default:
        return Layout::Cheque;
    }
}
} // namespace

// Links one box to its place in the parameter set. The widget belongs to its Qt parent, while the
// Campo itself is owned by m_campos. For Opcoes, valores holds the stored values in the order of
// the combo's entries. Legend and page stay empty for the anamnesis and layout boxes, so messages
// can name just the described fields.
struct TfrmParametros::Campo {
    char linha;
    QString coluna;
    Tipo tipo;
    QWidget* w;
    QStringList valores; // Opcoes
    QString legenda = {};
    QString aba = {};
};

// The screen is built before the load, so a database failure still gives a complete window, with
// empty values. m_carregado then stays false, the choice lists are not read, and bbGravaClick
// refuses to save.
TfrmParametros::TfrmParametros(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmParametros"));
    setWindowTitle(S("Parâmetros do Sistema"));
    montaTela();
    // Wide enough that no page scrolls sideways, tall enough for the longer
    // ones; never beyond the screen.
    int largura = 0;
    for (QWidget* pg : std::as_const(m_abas))
        largura = qMax(largura, pg->sizeHint().width());
    QSize tamanho(largura + 120, 640);
    // Each side is limited separately. A widest page of 900 asks for 1020 x 640; on a screen with
    // 1366 x 660 available the limit is 1366 x 600, and the window opens at 1020 x 600.
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        tamanho = tamanho.boundedTo(tela->availableGeometry().size() - QSize(0, 60));
    resize(tamanho);
    Geral::Aguarde(S("Processando parametros... "));
    try {
        m_p = carrega(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, m_dm.sessao().IdUsuarioSel);
        m_carregado = true;
    } catch (const zk::Error& e) {
        // The waiting notice is taken down before the message box, which would otherwise wait for
        // an answer with the notice still up.
        Geral::Aguarde(QString());
        Dialogos::erro(e.message() + QStringLiteral("\n\n") + e.detail());
    }
    if (m_carregado)
        carregaListas();
    carregaCampos();
    // Draws the picture for the stored text, so it is there without pressing the test button.
    testaQrCode();
    Geral::Aguarde(QString());
}

// Opens the screen at a given field. The full construction runs first because the field can be
// found by name only once it exists; an unknown name leaves the window on its first page.
TfrmParametros::TfrmParametros(TDMBase& dm, const Chaves::CampoParametros& campo, QWidget* parent)
    : TfrmParametros(dm, parent)
{
    if (!campo.campo.isEmpty())
        mostraCampo(campo.campo);
}

// Finds a widget by object name, which for most boxes is the row letter and column, and brings it
// into view. Returns false, changing nothing, when no such widget exists.
bool TfrmParametros::mostraCampo(const QString& objeto)
{
    QWidget* w = findChild<QWidget*>(objeto);
    if (!w)
        return false;
    // From the outermost tab inwards, each page holding the field made current.
    QList<QPair<QTabWidget*, QWidget*>> paginas;
    // A page of a QTabWidget is a child of its internal stack, so the tab widget is the page's
    // grandparent. Each hit is put at the front, which leaves the outermost tab first.
    for (QWidget* p = w; p && p != this; p = p->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
            paginas.prepend({ tabs, p });
    for (const auto& [tabs, pagina] : paginas)
        tabs->setCurrentWidget(pagina);
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* rolagem = qobject_cast<QScrollArea*>(p)) {
            rolagem->ensureWidgetVisible(w);
            break;
        }
    w->setFocus();
    return true;
}

// A failed read shows its message and leaves the table with no rows. Numbers that are null appear
// as blank cells instead of 0.
void TfrmParametros::carregaListagemAso()
{
    QList<ExamesPadrao::FaixaAso> faixas;
    try {
        faixas = ExamesPadrao::listagemAso(m_dm.dbTolvane());
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    dbgListagemAso->setRowCount(int(faixas.size()));
    for (int i = 0; i < faixas.size(); ++i) {
        const auto& f = faixas.at(i);
        dbgListagemAso->setItem(i, 0, new QTableWidgetItem(f.data.date().toString(QStringLiteral("dd/MM/yyyy"))));
        dbgListagemAso->setItem(i, 1, new QTableWidgetItem(f.inicial.isNull() ? QString() : f.inicial.toString()));
        dbgListagemAso->setItem(i, 2, new QTableWidgetItem(f.final_.isNull() ? QString() : f.final_.toString()));
    }
}

// Fills the choice lists one by one, each in its own try, so that one failing query does not cost
// the others. Needs the boxes from montaTela and the ids in m_p, and therefore runs after a
// successful load.
void TfrmParametros::carregaListas()
{
    auto& c = m_dm.dbTolvane();
    const struct {
        QComboBox* cb;
        Lista (*le)(zk::data::Connection&);
        int id;
        const char* nome;
    } listas[] = {
        { cbBanco, &bancos, m_p.g(QStringLiteral("ID_BANCO_PADRAO")).toInt(), "Banco Padrão" },
        { cbMedicoPcmso, &medicosCoordenadores, m_p.p(QStringLiteral("MEDICO_COORDENADOR")).toInt(),
            "Médico Coordenador (ASO/PCMSO)" },
        { cbMedicoExaminador, &medicosExaminadores, m_p.p(QStringLiteral("AGENDAMENTO_MEDICO_ATUAL")).toInt(),
            "Médico Examinador (Agendamento/Aso)" },
        { cbEngenheiroSeguranca, &engenheirosSeguranca, m_p.p(QStringLiteral("ENGENHEIRO_DE_SEGURANCA")).toInt(),
            "Responsável pela elaboração do PPRA" },
    };
    carregaListagemAso();
    m_examesPadrao->carrega();
    QStringList falharam;
    for (const auto& l : listas) {
        try {
            const Lista entradas = l.le(c);
            // The name is the visible text and the id is kept as the item's data.
            for (const auto& e : entradas)
                l.cb->addItem(e.second, e.first);
            l.cb->setCurrentIndex(indicePorId(entradas, l.id));
            // Marks the list as usable. coletaCampos hands on a choice only for the lists in this
            // set, so an empty box is never taken for a decision to clear the stored value.
            m_listasCarregadas.insert(l.cb);
        } catch (const zk::Error&) {
            // Nothing to choose from: the save keeps the stored value.
            l.cb->setEnabled(false);
            falharam << QStringLiteral("\"%1\"").arg(S(l.nome));
        }
    }
    if (!falharam.isEmpty())
        Dialogos::erro(S("Não foi possível carregar: %1.\nOs valores gravados nessas listas serão mantidos.")
                           .arg(falharam.join(QStringLiteral(", "))));
}

TfrmParametros::~TfrmParametros()
{
    // Frees the descriptions only; the widgets they point to are deleted by their Qt parents.
    qDeleteAll(m_campos);
}

// Returns the page with this title, creating it and its group tab on first request. Groups other
// than "Principal" are placed one level deeper, under "Secundário". For "Configuração do ASO" the
// path is therefore Secundário, then the group, then the page.
QWidget* TfrmParametros::pagina(const QString& principal, const QString& aba)
{
    // Pages are looked up by title alone, without the group, so two groups cannot both have a page
    // of the same title.
    if (QWidget* w = m_abas.value(aba))
        return w;
    QString raiz = principal == u"Principal" ? S("Principal") : S("Secundário");
    QTabWidget* grupo = m_grupos.value(principal);
    if (!grupo) {
        grupo = new QTabWidget;
        grupo->setObjectName(QStringLiteral("pg_") + principal);
        m_grupos.insert(principal, grupo);
        if (raiz == u"Principal") {
            m_raiz->insertTab(0, grupo, raiz);
        } else {
            QTabWidget* sec = m_grupos.value(S("Secundário"));
            if (!sec) {
                sec = new QTabWidget;
                // Registered beside the groups under its own title, so that montaTela can add its
                // last page here and escondeSecundario can hide the tab.
                m_grupos.insert(S("Secundário"), sec);
                m_raiz->addTab(sec, S("Secundário"));
            }
            sec->addTab(grupo, principal);
        }
    }
    // Every page is one form: its fields, then its own rows below them.
    QWidget* w = zk::grid::FormBuilder::scrollPage(grupo, aba, aba);
    m_abas.insert(aba, w);
    m_formularios.emplace(w, std::make_unique<Formulario>(w, m_dm.dbTolvane()));
    return w;
}

// Valid just while montaTela runs, because the forms are discarded at its end. The page must have
// been made by pagina first: at() throws for one that is not there.
Formulario& TfrmParametros::formulario(const char* aba)
{
    return *m_formularios.at(m_abas.value(S(aba)));
}

// Creates every page and box, without values. Described fields come first, since they create most
// pages; the later blocks add their rows below them and look up boxes by key. Signals that make
// one field depend on another are connected last, when both ends exist.
void TfrmParametros::montaTela()
{
    auto* raiz = new QVBoxLayout(this);
    m_raiz = new QTabWidget;
    m_raiz->setTabPosition(QTabWidget::West);
    raiz->addWidget(m_raiz);

    // The described fields, in the table's order: their pages come from it.
    for (const Def& d : campos()) {
        QWidget* pg = pagina(S(d.principal), S(d.aba));
        Formulario& f = *m_formularios.at(pg);
        auto* campo = new Campo { d.linha, S(d.coluna), d.tipo, nullptr, {}, S(d.legenda), S(d.aba) };
        // The key of the box, for example "P.ESTADO_PADRAO". It serves as object name and as index
        // of m_porChave, and the rest of the class spells it out as text, so renaming a column
        // means changing those places too.
        const QString nome = QString(QLatin1Char(d.linha)) + QLatin1Char('.') + campo->coluna;
        const zk::grid::Field campoForm { .name = nome, .label = S(d.legenda) };
        QWidget* w = nullptr;
        switch (d.tipo) {
        case Tipo::Check:
            w = f.check(campoForm);
            break;
        case Tipo::Texto:
            // For text fields the options string carries the maximum length: "60" becomes 60, and
            // no string gives 0.
            w = f.text({ .name = nome,
                .label = S(d.legenda),
                .length = d.opcoes ? QString::fromLatin1(d.opcoes).toInt() : 0 });
            break;
        // The box is never filled with the stored password. The placeholder tells the operator
        // that leaving it blank means no change.
        case Tipo::Senha: {
            QLineEdit* e = f.text({ .name = nome, .label = S(d.legenda), .length = 30 });
            e->setEchoMode(QLineEdit::Password);
            e->setPlaceholderText(S("(sem alteração)"));
            edtSenhaEmail = e;
            w = e;
            break;
        }
        case Tipo::Numero: {
            auto* sp = new QSpinBox;
            sp->setRange(0, 99999);
            sp->setObjectName(nome);
            f.add(sp, S(d.legenda));
            w = sp;
            break;
        }
        case Tipo::Memo:
            // A page takes its rows' whole height: a memo asks for no more
            // than eight lines, the page scrolls for longer texts.
            w = f.memo(campoForm);
            w->setMaximumHeight(w->fontMetrics().lineSpacing() * 8 + 12);
            break;
        case Tipo::Data:
            w = f.date(campoForm);
            break;
        case Tipo::Cidade: {
            // The default city: its code, the city picker of the state
            // chosen beside it (also Right arrow) and the city's name.
            auto* estado = qobject_cast<QComboBox*>(m_porChave.value(QStringLiteral("P.ESTADO_PADRAO")));
            cidadePadrao = f.cidade(
                campoForm, QStringLiteral("bbCidadePadrao"), QStringLiteral("lCidadePadrao"),
                [this](const QString& uf) { return QString::number(TelasEmpresa::escolheCidade(m_dm, uf, this)); },
                estado, true);
            w = cidadePadrao;
            break;
        }
        case Tipo::Nenhum:
            break;
        case Tipo::Opcoes: {
            QList<zk::grid::Option> opcoes;
            // "0=Não|1=Sim" gives the stored values "0" and "1" and the visible texts "Não" and
            // "Sim". Just the first "=" separates, so a text may contain another one. Both lists
            // grow together, which keeps the combo's index valid for valores.
            for (const QString& par : S(d.opcoes).split(QLatin1Char('|'))) {
                campo->valores << par.section(QLatin1Char('='), 0, 0);
                opcoes.append({ par.section(QLatin1Char('='), 1), par.section(QLatin1Char('='), 0, 0) });
            }
            w = f.options(campoForm, opcoes);
            break;
        }
        }
        if (d.tipo != Tipo::Cidade) // its code box bears the name
            w->setObjectName(nome);
        campo->w = w;
        m_campos << campo;
        m_porChave.insert(nome, w);
    }
    // Renamed after the loop, which gives each box its key as name. In m_porChave the password box
    // keeps its original key.
    if (edtSenhaEmail)
        edtSenhaEmail->setObjectName(QStringLiteral("edtSenhaEmail"));

    // The lists filled from the database, below their page's fields.
    const struct {
        const char* aba;
        const char* nome;
        const char* legenda;
        QComboBox* TfrmParametros::*cb;
    } listas[] = {
        { "Sistema (Página 1)", "cbBanco", "Banco Padrão:", &TfrmParametros::cbBanco },
        { "Sistema (Página 1)", "cbMedicoPcmso", "Médico Coordenador (ASO/PCMSO):", &TfrmParametros::cbMedicoPcmso },
        { "Sistema (Página 1)", "cbMedicoExaminador", "Médico Examinador (Agendamento/Aso)",
            &TfrmParametros::cbMedicoExaminador },
        { "Configurações", "cbEngenheiroSeguranca", "Responsável pela elaboração do PPRA",
            &TfrmParametros::cbEngenheiroSeguranca },
    };
    // Each entry names the member to fill, so the new combo is stored straight in cbBanco,
    // cbMedicoPcmso and the others. They stay empty until carregaListas runs.
    for (const auto& l : listas)
        this->*l.cb = formulario(l.aba).options({ .name = S(l.nome), .label = S(l.legenda) }, {});
    if (Variantes::instalacao().ativa(V::SemMedicoExaminador))
        zk::grid::FormBuilder::setFieldVisible(cbMedicoExaminador, false); // its value is still saved

    // The logo with its buttons.
    {
        Formulario& f = formulario("Configurações");
        imgLogo = new QLabel;
        imgLogo->setObjectName(QStringLiteral("imgLogo"));
        imgLogo->setFixedSize(160, 90);
        imgLogo->setScaledContents(true);
        f.beginCell(QStringLiteral("Logotipo"));
        f.add(imgLogo, {});
        auto* abre = botao(f, "bbAbreLogo", "Abre");
        auto* limpa = botao(f, "bbLimpaLogo", "Limpa");
        f.endCell();
        connect(abre, &QPushButton::clicked, this, [this] {
            const QString f
                = QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("Arquivo de Imagem (*.jpg)"));
            QFile arq(f);
            // A cancelled dialog gives an empty name and keeps the current logo, as does a file
            // that cannot be opened.
            if (f.isEmpty() || !arq.open(QIODevice::ReadOnly))
                return;
            // The file's own bytes are what gets saved; the pixmap is just for display, so saving
            // does not compress the image again.
            m_logo = arq.readAll();
            QPixmap px;
            px.loadFromData(m_logo);
            imgLogo->setPixmap(px);
        });
        connect(limpa, &QPushButton::clicked, this, [this] {
            // With no bytes left, coletaCampos stores a null in place of the logo.
            m_logo.clear();
            imgLogo->clear();
        });
    }

    // The colour models: the standard one, or the chooser's.
    pagina(S("Principal"), S("Configuração de Cores"));
    connect(botao(formulario("Configuração de Cores"), "bbPadrao", "&Padrão"), &QPushButton::clicked, this, [this] {
        Geral::DefineValorCor(QStringLiteral("PADRAO"), QString::number(ModelosCores::kPadrao));
        aplicaModeloCores(ModelosCores::kPadrao);
    });
    connect(botao(formulario("Configuração de Cores"), "bbOpcoes", "&Opções"), &QPushButton::clicked, this, [this] {
        // Zero stands for no choice. The chooser overwrites it on closing if a model is checked,
        // so the value read afterwards tells a fresh choice from the number left by an earlier
        // one.
        Geral::DefineValorCor(QStringLiteral("PADRAO"), QStringLiteral("0"));
        if (Telas::abre(QStringLiteral("TfrmPadroes"), this) < 0)
            return; // the chooser did not open: nothing was applied
        aplicaModeloCores(Geral::Cores().texto(QStringLiteral("PADRAO")).toInt());
    });

    // The default anamnesis answers.
    {
        pagina(S("Configuração do Sistema"), S("Configura Respostas Anamnese"));
        Formulario& f = formulario("Configura Respostas Anamnese");
        for (int i = 0; i < 14; ++i) {
            // The number is padded to two digits to match the column names: i = 0 gives
            // RESPOSTA_01 and i = 9 gives RESPOSTA_10. Row letter 'A' sends the text to the
            // anamnesis answers.
            auto* campo = new Campo { 'A', QStringLiteral("RESPOSTA_%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                Tipo::Memo, nullptr, {} };
            campo->w = f.memo({ .name = QStringLiteral("A.") + campo->coluna, .label = S(Respostas[i]) });
            campo->w->setMaximumHeight(campo->w->minimumHeight()); // four lines each
            m_campos << campo;
            m_porChave.insert(campo->w->objectName(), campo->w);
        }
    }

    // The print layouts: a line and a column per item.
    const struct {
        const char* principal;
        const char* aba;
        char letra;
        const ItemLayout* itens;
        int n;
        const char* sufL;
        const char* sufC;
        bool comPreview;
        bool comPadrao;
        const char* observacao;
    } layouts[] = {
        { "Configuração do ASO", "Configuração Específico 4", '4', ItensAso4, int(std::size(ItensAso4)), "_L", "_C",
            true, true,
            "OBS.: Para obter resultado satisfatório aconselha-se aumentar ou diminuir as colunas/linhas somando-se ou "
            "subtraindo-se os valores de 10." },
        { "Configuração do Sistema", "Cheque Eletronico", 'Q', ItensCheque, int(std::size(ItensCheque)), "_L", "_C",
            false, false, nullptr },
        { "Configuração do Sistema", "Cabeçalho", 'C', ItensCabecalho, int(std::size(ItensCabecalho)), "_L", "_C", true,
            true, nullptr },
        { "Configuração do Sistema", "Nota Fiscal", 'N', ItensNota, int(std::size(ItensNota)), "_LIN", "_COL", false,
            true, nullptr },
    };
    for (const auto& d : layouts) {
        pagina(S(d.principal), S(d.aba));
        Formulario& f = formulario(d.aba);
        // "Linha" and "Coluna" head the two columns of boxes; an item placed
        // by its column only keeps the line's place empty.
        QSpinBox medida;
        // A spin box takes its width from its range. Measuring one with the range used below gives
        // the width that headings, boxes and empty places all share, which keeps the columns
        // aligned.
        medida.setRange(-9999, 99999);
        const int largura = medida.sizeHint().width();
        f.beginCell(QString());
        for (const char* titulo : { "Linha", "Coluna" }) {
            auto* l = new QLabel(S(titulo));
            l->setFixedWidth(largura);
            f.add(l, {});
        }
        f.add(new QWidget, {}); // the headings stand at the left, over their boxes
        f.endCell();
        for (int i = 0; i < d.n; ++i) {
            f.beginCell(S(d.itens[i].legenda));
            // First pass is the line, second the column. On the cheque page "VALOR" yields the
            // keys "Q.VALOR_L" and "Q.VALOR_C"; on the invoice page "CEP" skips the line and
            // yields "N.CEP_COL".
            for (int k = 0; k < 2; ++k) {
                if (k == 0 && d.itens[i].soColuna) {
                    auto* vazio = new QWidget;
                    vazio->setFixedWidth(largura);
                    f.add(vazio, {});
                    continue;
                }
                auto* s = new QSpinBox;
                s->setFixedWidth(largura);
                s->setRange(-9999, 99999);
                auto* campo
                    = new Campo { d.letra, S(d.itens[i].item) + S(k == 0 ? d.sufL : d.sufC), Tipo::Numero, s, {} };
                s->setObjectName(QString(QLatin1Char(d.letra)) + QLatin1Char('.') + campo->coluna);
                f.add(s, {});
                m_campos << campo;
                m_porChave.insert(s->objectName(), s);
            }
            f.endCell();
        }
        // Copied into a local so the button handlers can capture it by value; the table entry d is
        // gone by the time a button is clicked.
        const Layout l = layoutDe(d.letra);
        if (d.comPreview) {
            const QString titulo = d.letra == 'C' ? S("Cabeçalho da Ficha Médica") : S("Aso Específico 4");
            connect(botao(f, nullptr, "Grava e Visualiza Im&pressão"), &QPushButton::clicked, this,
                [this, l, titulo] { previewLayout(l, titulo); });
        }
        if (d.comPadrao)
            connect(
                botao(f, nullptr, "&Valores Padrão"), &QPushButton::clicked, this, [this, l] { restauraLayout(l); });
        if (d.observacao) {
            auto* obs = new QLabel(S(d.observacao));
            obs->setWordWrap(true);
            f.add(obs, {});
        }
    }

    // "Listagem ASO": the ASO number ranges handed out, read only, before
    // the model-4 tab.
    {
        QTabWidget* aso = m_grupos.value(S("Configuração do ASO"));
        dbgListagemAso = new QTableWidget(0, 3);
        dbgListagemAso->setObjectName(QStringLiteral("dbgListagemAso"));
        dbgListagemAso->setHorizontalHeaderLabels({ S("Data"), S("Número Inicial"), S("Número Final") });
        dbgListagemAso->setEditTriggers(QAbstractItemView::NoEditTriggers);
        dbgListagemAso->setSelectionBehavior(QAbstractItemView::SelectRows);
        dbgListagemAso->verticalHeader()->setVisible(false);
        dbgListagemAso->horizontalHeader()->setStretchLastSection(true);
        // Starts as the end position and changes to the model-4 tab's index if that is found. The
        // tab holds the form's page inside other widgets, so the test asks for an ancestor instead
        // of comparing pointers. The layout loop must have made the page by now.
        int antes = aso->count();
        for (int i = 0; i < aso->count(); ++i)
            if (aso->widget(i)->isAncestorOf(m_abas.value(S("Configuração Específico 4"))))
                antes = i;
        aso->insertTab(antes, dbgListagemAso, S("Listagem ASO"));
        m_abas.insert(S("Listagem ASO"), dbgListagemAso);
    }

    // The catalogues the medical record's options come from.
    connect(botao(formulario("Sistema (Página 2)"), "bbConfiguraFichaMedica", "&Configuraçào da ficha médica"),
        &QPushButton::clicked, this, [this] { Telas::abre(Chaves::ConfiguraAnamnese, this); });
    connect(botao(formulario("Sistema (Página 2)"), "bbVacinacao", "&Vacinação"), &QPushButton::clicked, this,
        [this] { Telas::abre(Chaves::Vacinas, this); });

    // "Exames Padrão", the last page of "Secundário".
    {
        m_examesPadrao = new ExamesPadraoPagina(m_dm);
        m_grupos.value(S("Secundário"))->addTab(m_examesPadrao, S("Exames Padrão"));
        m_abas.insert(S("Exames Padrão"), m_examesPadrao);
    }

    // Both must run before the forms are cleared: ligaAgenda looks up boxes already built, and
    // ligaQr still adds rows to its page.
    ligaAgenda();
    ligaQr();
    // The pages are complete: each form closes its last cell.
    m_formularios.clear();

    // Connected before any value is loaded. A load that leaves the index unchanged sends no
    // signal, so carregaCampos calls trocaTipoAso itself.
    if (auto* tipo = qobject_cast<QComboBox*>(m_porChave.value(QStringLiteral("G.ASO_TIPO_IMPRESSAO"))))
        connect(tipo, &QComboBox::currentIndexChanged, this, [this] { trocaTipoAso(); });
    if (auto* mais = qobject_cast<QCheckBox*>(m_porChave.value(QStringLiteral("G.PPRA_MAIS_DE_UM_RESPONSAVEL"))))
        connect(mais, &QCheckBox::toggled, this, [this] { checaMaisDeUm(); });
    // With the option per client ticked, the two general Table 27 boxes are hidden. A box that
    // stays unticked on loading sends no signal, which fits, since both start out visible. Hidden
    // boxes keep their state and are still saved.
    if (auto* t27 = qobject_cast<QCheckBox*>(m_porChave.value(QStringLiteral("G.MOSTRAR_EXAMES_TAB27_POR_CLI"))))
        connect(t27, &QCheckBox::toggled, this, [this](bool v) {
            m_porChave.value(QStringLiteral("G.PCMSO_MOSTRAR_EXAMES_TABELA27"))->setVisible(!v);
            m_porChave.value(QStringLiteral("G.ASO_MOSTRAR_EXAMES_TABELA27"))->setVisible(!v);
        });

    auto* botoes = new QHBoxLayout;
    auto* grava = new QPushButton(S("&Grava"));
    grava->setObjectName(QStringLiteral("bbGrava"));
    auto* cancela = new QPushButton(S("&Cancela"));
    cancela->setObjectName(QStringLiteral("bbCancela"));
    botoes->addStretch();
    botoes->addWidget(grava);
    botoes->addWidget(cancela);
    botoes->addStretch();
    raiz->addLayout(botoes);
    connect(grava, &QPushButton::clicked, this, &TfrmParametros::bbGravaClick);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    m_raiz->setCurrentIndex(0);
}

// Checks each agenda box as the operator leaves it. A minute is judged together with its hour, so
// the minute entries name the column of the hour box; the others pass 0 as the hour.
void TfrmParametros::ligaAgenda()
{
    struct Ligacao {
        const char* coluna;
        CampoAgenda campo;
        const char* hora;
    } ligacoes[] = { { "AGENDAMENTO_INTERVALO", CampoAgenda::Intervalo, nullptr },
        { "AGENDAMENTO_PRIMEIRO_HORARIO", CampoAgenda::PrimeiraHora, nullptr },
        { "AGENDAMENTO_PRIMEIRO_HORARIO_M", CampoAgenda::PrimeiroMinuto, "AGENDAMENTO_PRIMEIRO_HORARIO" },
        { "AGENDAMENTO_ULTIMO_HORARIO", CampoAgenda::UltimaHora, nullptr },
        { "AGENDAMENTO_ULTIMO_HORARIO_M", CampoAgenda::UltimoMinuto, "AGENDAMENTO_ULTIMO_HORARIO" } };
    for (const Ligacao& l : ligacoes) {
        auto* s = qobject_cast<QSpinBox*>(m_porChave.value(QStringLiteral("G.") + S(l.coluna)));
        auto* h = l.hora ? qobject_cast<QSpinBox*>(m_porChave.value(QStringLiteral("G.") + S(l.hora))) : nullptr;
        if (!s)
            continue;
        const CampoAgenda campo = l.campo;
        // Runs when editing ends, not at each keystroke, so a half-typed number is not rejected.
        // After the message the focus returns to the box, whose value is left for the operator to
        // correct.
        connect(s, &QSpinBox::editingFinished, this, [this, s, h, campo] {
            if (m_carregando)
                return;
            const QString msg = validaAgenda(campo, s->value(), h ? h->value() : 0);
            if (msg.isEmpty())
                return;
            Dialogos::erro(msg);
            s->setFocus();
        });
    }
}

// Adds the QR text, its picture and the item boxes to their page. Ticking items writes the text
// when the configuration box is on; otherwise the text is free to be typed.
void TfrmParametros::ligaQr()
{
    Formulario& f = formulario("Sistema (Página 7)");
    mQrCode = new QPlainTextEdit;
    mQrCode->setObjectName(QStringLiteral("mQrCode"));
    imgQrCode = new QLabel;
    imgQrCode->setObjectName(QStringLiteral("imgQrCode"));
    imgQrCode->setFixedSize(150, 150);
    imgQrCode->setScaledContents(true);
    auto* testar = new QPushButton(S("&Testar"));
    testar->setObjectName(QStringLiteral("bbTestarQrCode"));
    connect(testar, &QPushButton::clicked, this, &TfrmParametros::testaQrCode);
    // The memo, and its picture above the button that draws it.
    auto* desenho = new QWidget;
    auto* colunaQr = new QVBoxLayout(desenho);
    colunaQr->setContentsMargins(0, 0, 0, 0);
    colunaQr->addWidget(imgQrCode);
    colunaQr->addWidget(testar);
    colunaQr->addStretch();
    f.beginCell(S("Dados para o QR-Code do ASO Pardão A4"));
    f.add(mQrCode, {});
    f.add(desenho, {});
    f.endCell();
    // Its label stands at the memo's first line, as a memo's does.
    for (QLabel* l : f.area()->findChildren<QLabel*>())
        if (l->buddy() == mQrCode)
            f.grid()->setAlignment(l, Qt::AlignTop);
    lRestamQr = new QLabel;
    lRestamQr->setObjectName(QStringLiteral("lRestamQr"));
    f.add(lRestamQr, {});
    ckUsarConfigQr
        = f.check({ .name = QStringLiteral("ckUsarConfigQr"), .label = S("Utilizar Configuração de campos") });
    // Names run from ckQr001 to ckQr015. The position in m_itensQr is the item's index in
    // m_p.itensQr and in the list given to textoQr.
    for (int i = 0; i < 15; ++i) {
        QCheckBox* ck
            = f.check({ .name = QStringLiteral("ckQr%1").arg(i + 1, 3, 10, QLatin1Char('0')), .label = S(NomesQr[i]) });
        m_itensQr << ck;
        connect(ck, &QCheckBox::toggled, this, [this] { atualizaQr(true); });
    }
    connect(ckUsarConfigQr, &QCheckBox::toggled, this, [this] { atualizaQr(true); });
    connect(mQrCode, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = mQrCode->toPlainText();
        // Cutting the text changes it again, so this handler is entered a second time with a text
        // that fits. That inner call updates the counter, and the outer one returns at once. With
        // three characters too many, the last three are dropped, wherever the typing took place,
        // and the cursor goes to the end.
        if (t.size() > MaxCaracteresQr) {
            mQrCode->setPlainText(t.left(MaxCaracteresQr));
            mQrCode->moveCursor(QTextCursor::End);
            return;
        }
        lRestamQr->setText(restamCaracteres(int(t.size())));
    });
}

// Text that is blank after trimming, or that yields no image, leaves the previous picture in
// place.
void TfrmParametros::testaQrCode()
{
    const QString texto = mQrCode->toPlainText().trimmed();
    if (texto.isEmpty())
        return;
    const QImage img = Geral2::Gera_QRCode(texto);
    if (!img.isNull())
        imgQrCode->setPixmap(QPixmap::fromImage(img));
}

// Collects the ticks and checks them against the clinic's site and e-mail as typed on the screen,
// saved or not. A message ends the method before the text is rebuilt.
void TfrmParametros::atualizaQr(bool reconstroi)
{
    QList<bool> itens;
    for (QCheckBox* ck : std::as_const(m_itensQr))
        itens << ck->isChecked();
    auto* site = qobject_cast<QLineEdit*>(m_porChave.value(QStringLiteral("G.SITE_CLINICA")));
    auto* email = qobject_cast<QLineEdit*>(m_porChave.value(QStringLiteral("G.EMAIL_CLINICA")));
    const QString msg = checaSiteEmail(itens, site ? site->text() : QString(), email ? email->text() : QString());
    if (!msg.isEmpty()) {
        Dialogos::erro(msg);
        return;
    }
    // Rebuilding replaces the whole memo, including text typed by hand, so it happens only while
    // the configuration box is ticked.
    if (reconstroi && ckUsarConfigQr->isChecked())
        mQrCode->setPlainText(textoQr(itens));
}

// Adapts the ASO options to the chosen print type. The first entry of the combo shows four further
// options, any other hides them, and the sixth entry (index 5) shows the tab with the model-4
// positions. The rule goes by position, so reordering the entries of the combo would break it.
void TfrmParametros::trocaTipoAso()
{
    auto* tipo = qobject_cast<QComboBox*>(m_porChave.value(QStringLiteral("G.ASO_TIPO_IMPRESSAO")));
    if (!tipo)
        return;
    const bool grafico = tipo->currentIndex() == 0;
    for (const char* c : { "ASO_NOVO_MODELO_A4", "ASO_PADRAO_A4_NAO_COLUNADO", "TROCAR_QRCODE_POR_LOGO_CLI",
             "TROCAR_ASS_MEDCOOD_P_IMAGEM" }) {
        QWidget* w = m_porChave.value(QStringLiteral("G.") + S(c));
        w->setVisible(grafico);
        // A hidden box is still saved, so the two page-model options are unticked with the change
        // of type. The other two keep their ticks while hidden.
        if (!grafico && (qstrcmp(c, "ASO_NOVO_MODELO_A4") == 0 || qstrcmp(c, "ASO_PADRAO_A4_NAO_COLUNADO") == 0))
            static_cast<QCheckBox*>(w)->setChecked(false);
    }
    // "Configuração Específico 4" only while "Específico 4" is chosen.
    QTabWidget* aso = m_grupos.value(S("Configuração do ASO"));
    QWidget* aba4 = m_abas.value(S("Configuração Específico 4"));
    for (int i = 0; aso && i < aso->count(); ++i)
        if (aso->widget(i)->isAncestorOf(aba4))
            aso->setTabVisible(i, tipo->currentIndex() == 5);
}

// Shows either the memo for several responsible persons or the list with a single engineer. Both
// keep their contents, so ticking and unticking the box loses nothing.
void TfrmParametros::checaMaisDeUm()
{
    auto* mais = qobject_cast<QCheckBox*>(m_porChave.value(QStringLiteral("G.PPRA_MAIS_DE_UM_RESPONSAVEL")));
    const bool varios = mais && mais->isChecked();
    QWidget* memo = m_porChave.value(QStringLiteral("G.PPRA_RESPONSAVEIS"));
    zk::grid::FormBuilder::setFieldVisible(memo, varios);
    zk::grid::FormBuilder::setFieldVisible(cbEngenheiroSeguranca, !varios);
}

// Copies m_p to the screen. Columns missing from the set arrive as invalid variants, which turn
// into an unticked box, an empty text or 0. The dependent fields are adjusted at the end, when the
// boxes that control them have their values.
void TfrmParametros::carregaCampos()
{
    // Keeps the agenda checks quiet while values are being placed, since an hour and its minute
    // are not set at the same moment.
    m_carregando = true;
    for (Campo* c : std::as_const(m_campos)) {
        QVariant v;
        switch (c->linha) {
        case 'P':
            v = m_p.parametro.value(c->coluna);
            break;
        case 'G':
            v = m_p.geral.value(c->coluna);
            break;
        case 'A':
            v = m_p.anamnese.value(c->coluna);
            break;
        default:
            // Remaining letters are layouts, each with its own map of columns; a layout without a
            // row gives an empty map, so its boxes show 0.
            v = m_p.layout.value(layoutDe(c->linha)).value(c->coluna);
        }
        switch (c->tipo) {
        case Tipo::Check:
            static_cast<QCheckBox*>(c->w)->setChecked(v.toInt() != 0);
            break;
        case Tipo::Texto:
            static_cast<QLineEdit*>(c->w)->setText(v.toString());
            break;
        case Tipo::Senha:
            static_cast<QLineEdit*>(c->w)->clear();
            break;
        case Tipo::Numero:
            static_cast<QSpinBox*>(c->w)->setValue(v.toInt());
            break;
        case Tipo::Memo:
            static_cast<QPlainTextEdit*>(c->w)->setPlainText(v.toString());
            break;
        case Tipo::Data:
            // No date stays blank: a save must not turn it into today.
            static_cast<zk::grid::DateEdit*>(c->w)->setDate(v.toDate());
            break;
        case Tipo::Cidade:
            // A code of zero or less means that no city is set and shows as a blank box.
            static_cast<zk::grid::LookupBox*>(c->w)->code()->setText(
                v.toInt() > 0 ? QString::number(v.toInt()) : QString());
            break;
        case Tipo::Opcoes: {
            // Looks up the entry by stored value, not by text. With the values "0" and "1", a
            // stored " 1 " is trimmed and selects index 1; a value not in the list gives -1, which
            // is raised to 0, the first entry.
            const int i = c->valores.indexOf(v.toString().trimmed());
            static_cast<QComboBox*>(c->w)->setCurrentIndex(qMax(0, i));
            break;
        }
        case Tipo::Nenhum:
            break;
        }
    }
    ckUsarConfigQr->setChecked(m_p.usarConfiguracaoQr);
    mQrCode->setPlainText(m_p.g(QStringLiteral("QR_CODE_ASO")).toString());
    lRestamQr->setText(restamCaracteres(int(mQrCode->toPlainText().size())));
    for (int i = 0; i < m_itensQr.size(); ++i)
        m_itensQr[i]->setChecked(m_p.itensQr.value(i));
    m_logo = m_p.p(QStringLiteral("LOGOTIPO_EMPRESA")).toByteArray();
    QPixmap px;
    if (!m_logo.isEmpty() && px.loadFromData(m_logo))
        imgLogo->setPixmap(px);
    // Called directly because the signals fire on a change alone: a stored type equal to the
    // combo's initial entry would otherwise leave the dependent boxes and the model-4 tab
    // unadjusted.
    trocaTipoAso();
    checaMaisDeUm();
    m_carregando = false;
}

// The reverse of carregaCampos: copies the screen into m_p and writes nothing to the database. It
// can run repeatedly, for a preview or a rejected save, because each call overwrites the values of
// the last. Each cast relies on the widget kind that montaTela made for the same Tipo.
void TfrmParametros::coletaCampos()
{
    for (Campo* c : std::as_const(m_campos)) {
        QVariant v;
        switch (c->tipo) {
        case Tipo::Check:
            v = static_cast<QCheckBox*>(c->w)->isChecked() ? 1 : 0;
            break;
        case Tipo::Texto:
            v = static_cast<QLineEdit*>(c->w)->text();
            break;
        case Tipo::Senha:
            // The password leaves the loop here: it goes to a member of its own, not to a column,
            // so a blank box is not stored as an empty password column.
            m_p.novaSenhaEmail = static_cast<QLineEdit*>(c->w)->text();
            continue;
        case Tipo::Numero:
            v = static_cast<QSpinBox*>(c->w)->value();
            break;
        case Tipo::Memo:
            v = static_cast<QPlainTextEdit*>(c->w)->toPlainText();
            break;
        case Tipo::Data:
            if (const QDate d = static_cast<zk::grid::DateEdit*>(c->w)->date(); d.isValid())
                v = QDateTime(d, QTime(0, 0));
            else
                v = QVariant(QMetaType(QMetaType::QDateTime));
            break;
        case Tipo::Opcoes:
            // Stores the value behind the entry, not its text. With no entry selected the index is
            // -1 and value() returns an empty string.
            v = c->valores.value(static_cast<QComboBox*>(c->w)->currentIndex());
            break;
        case Tipo::Cidade: {
            const QString codigo = static_cast<zk::grid::LookupBox*>(c->w)->code()->text().trimmed();
            // A blank box is saved as null and not as city 0.
            v = codigo.isEmpty() ? QVariant() : QVariant(codigo.toInt());
            break;
        }
        case Tipo::Nenhum:
            continue;
        }
        switch (c->linha) {
        case 'P':
            m_p.parametro.insert(c->coluna, v);
            break;
        case 'G':
            m_p.geral.insert(c->coluna, v);
            break;
        case 'A':
            m_p.anamnese.insert(c->coluna, v);
            break;
        default:
            // Operator [] creates the layout's map if the load brought none, so edited positions
            // are kept in that case too.
            m_p.layout[layoutDe(c->linha)].insert(c->coluna, v);
        }
    }
    m_p.geral.insert(QStringLiteral("QR_CODE_ASO"), mQrCode->toPlainText());
    m_p.usarConfiguracaoQr = ckUsarConfigQr->isChecked();
    for (int i = 0; i < m_itensQr.size(); ++i)
        m_p.itensQr[i] = m_itensQr.at(i)->isChecked();
    m_p.parametro.insert(QStringLiteral("LOGOTIPO_EMPRESA"), m_logo.isEmpty() ? QVariant() : QVariant(m_logo));
    // A list that failed to load gives no value at all, which the save treats as "keep what is
    // stored". That differs from an empty text, which a loaded list can give. The visible name is
    // passed on, not the id.
    auto escolha = [this](QComboBox* cb) {
        return m_listasCarregadas.contains(cb) ? std::optional<QString>(cb->currentText()) : std::nullopt;
    };
    m_p.banco = escolha(cbBanco);
    m_p.medicoCoordenador = escolha(cbMedicoPcmso);
    m_p.medicoExaminador = escolha(cbMedicoExaminador);
    m_p.engenheiroSeguranca = escolha(cbEngenheiroSeguranca);
}

// Brings a page to the front by title, making it current in each tab widget from the inside out.
// An unknown title does nothing.
void TfrmParametros::ativaPagina(const QString& aba)
{
    QWidget* w = m_abas.value(aba);
    if (!w)
        return;
    for (QWidget* p = w; p; p = p->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
            tabs->setCurrentWidget(p);
}

// Follows the current tabs down to the innermost level. With Secundário, then a group, then a page
// open, the loop reads three titles and returns the last; it stops at the first page that is not
// itself a tab widget.
QString TfrmParametros::paginaAtual() const
{
    QTabWidget* t = m_raiz;
    QString nome;
    while (t) {
        nome = t->tabText(t->currentIndex());
        QWidget* w = t->currentWidget();
        t = qobject_cast<QTabWidget*>(w);
    }
    return nome;
}

QWidget* TfrmParametros::campo(const QString& chave) const
{
    return m_porChave.value(chave);
}

// Hides the tab alone. The boxes under it still exist, so they go on being loaded and saved.
void TfrmParametros::escondeSecundario()
{
    if (QTabWidget* sec = m_grupos.value(S("Secundário")))
        m_raiz->setTabVisible(m_raiz->indexOf(sec), false);
}

// Saves the screen in stages: checks that need the widgets, collection into m_p, checks on the
// collected values, then the write. Up to and including the write, a failure keeps the window open
// with the operator's input. What follows refreshes the running program from the saved values, and
// a problem there no longer stops the window from closing.
void TfrmParametros::bbGravaClick()
{
    if (!m_carregado) {
        // Saving the empty screen would overwrite every stored parameter.
        Dialogos::erro(S("Os parâmetros não foram carregados; nada foi gravado.\nFeche a tela e abra-a novamente."));
        return;
    }
    // A date box holding no date would save another date than the one shown.
    for (const Campo* c : std::as_const(m_campos))
        if (c->tipo == Tipo::Data && !static_cast<zk::grid::DateEdit*>(c->w)->isAcceptable()) {
            Dialogos::erro(rotuloNaMensagem(c->legenda) + S(": data inválida."));
            ativaPagina(c->aba);
            c->w->setFocus();
            return;
        }
    // A default city without a row would hand new registries a city that
    // does not exist.
    if (cidadePadrao && !cidadePadrao->refresh(true)) {
        ativaPagina(S("Opções do Usuário (1)"));
        cidadePadrao->code()->setFocus();
        return;
    }
    if (m_dm.sessao().IdEmpresaSel == 0)
        Dialogos::erro(S("Empresa não configurada"));
    if (m_dm.cliente().id() == 0)
        Dialogos::erro(S("Cliente não configurado"));
    coletaCampos();
    // Works on m_p, so the collection above must come first. The error brings the column without
    // its row letter; adding "G." gives the key of the box that gets the focus.
    if (const auto erro = valida(m_p)) {
        // Two periods share one message: the field's label says which.
        QWidget* w = m_porChave.value(QStringLiteral("G.") + erro->campo);
        QString texto = erro->mensagem;
        // Finds the field description through its widget. For a legend "Validade:" the text
        // becomes Campo "Validade": followed by the message on the next line; with no matching box
        // the bare message is shown.
        for (const Campo* c : std::as_const(m_campos))
            if (c->w == w && !c->legenda.isEmpty())
                texto = S("Campo \"%1\":\n%2").arg(rotuloNaMensagem(c->legenda), erro->mensagem);
        Dialogos::erro(texto);
        ativaPagina(erro->pagina);
        if (w)
            w->setFocus();
        return;
    }
    try {
        grava(m_dm.dbTolvane(), m_p);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return;
    }
    // What was saved counts from here on, not only from the next action.
    m_dm.recarregaParametros();
    // The colour changes made here are accepted with the save.
    QFile::remove(ModelosCores::arquivoBackup(m_dm.sessao().DirMeusDocumentosVelmorawork));
    if (edtSenhaEmail)
        edtSenhaEmail->clear();
    // The environment the save stored is the one the panel and the events
    // take from now on.
    try {
        // In a try of its own: the parameters are already stored, so a failure is reported and the
        // closing goes on.
        m_dm.carregaAmbienteeSocial();
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    // The session is changed on a copy and handed back whole, so that the company chosen here
    // becomes the current one.
    Sessao s = m_dm.sessao();
    s.IdEmpresaSel = m_p.p(QStringLiteral("EMPRESA_ATUAL")).toInt();
    m_dm.defineSessao(s);
    accept();
}

// Collects the boxes first, so the preview shows the positions as they stand on the screen. This
// changes m_p only, and a registered preview function takes the place of the normal window.
void TfrmParametros::previewLayout(Layout l, const QString& titulo)
{
    coletaCampos();
    // The positions being edited, stored or not.
    const PreviewLayout f = preview() ? preview() : &LayoutsPreview::mostra;
    f(l, m_p.layout.value(l), titulo);
}

// Puts the standard positions back in one of two ways. The invoice just refills its boxes, and the
// values reach the database with the next save. The other layouts ask first and then rewrite their
// row at once, so closing the screen with Cancel does not undo it.
void TfrmParametros::restauraLayout(Layout l)
{
    if (l == Layout::NotaFiscal) {
        const QVariantMap pad = valoresPadrao(l);
        for (auto it = pad.cbegin(); it != pad.cend(); ++it)
            if (it.key() != chave(l))
                if (auto* s = qobject_cast<QSpinBox*>(m_porChave.value(QStringLiteral("N.") + it.key())))
                    s->setValue(it.value().toInt());
        return;
    }
    if (Dialogos::pergunta(S("Atenção"), S("Deseja retornar os valores\ndas linhas e colunas para o original?"),
            Dialogos::Icone::Aviso, { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Sim)
        != Dialogos::Botao::Sim)
        return;
    QVariantMap gravada;
    try {
        gravada = ParametrosRegras::restauraLayout(m_dm.dbTolvane(), l);
    } catch (const zk::Error& e) {
        // Rolled back; the row stays as edited.
        Dialogos::erro(e.message());
        return;
    }
    // The cheque page has no button for standard values, so of the layouts that get this far the
    // one that is not the header is model 4.
    const QChar letra = l == Layout::Cabecalho ? u'C' : u'4';
    for (Campo* c : std::as_const(m_campos))
        if (c->linha == letra && c->tipo == Tipo::Numero)
            static_cast<QSpinBox*>(c->w)->setValue(gravada.value(c->coluna).toInt());
    // The rewritten row is what the save now compares with.
    m_p.layout[l] = gravada;
    // Without this copy the save would compare against the row as first read and take the restored
    // positions for changes.
    m_p.layoutLido[l] = gravada;
}

void TfrmParametros::aplicaModeloCores(int numero)
{
    // Zero, left when the chooser closes without a choice, lies outside the range and copies no
    // file.
    const bool escolhido = numero >= 1 && numero <= int(ModelosCores::modelos().size());
    if (escolhido
        && !ModelosCores::aplica(numero, m_dm.sessao().DirMeusDocumentosVelmorawork, m_dm.opcoes().pastaPrograma)) {
        Dialogos::erro(S("Não foi possível aplicar o modelo de cores:\n%1")
                           .arg(QDir::toNativeSeparators(Geral::ArquivoModelo(numero, m_dm.opcoes().pastaPrograma))));
        return;
    }
    Dialogos::aviso(S("Cores Aplicadas. Saia de \"Parâmetros\" para visualizar as alterações."));
}

// Must run before the screen can be opened by key. It also registers the preview shown by the
// layout buttons. Without a TDMBase instance the opener returns null and no window is created.
void registraTfrmParametros()
{
    ParametrosRegras::registraPreview(&LayoutsPreview::mostra);
    Telas::registra(Chaves::Parametros, [](QWidget* parent, const Chaves::CampoParametros& campo) -> QWidget* {
        TDMBase* dm = TDMBase::instancia();
        return dm ? new TfrmParametros(*dm, campo, parent) : nullptr;
    });
}
