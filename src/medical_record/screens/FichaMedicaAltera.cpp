/*
 * Edits the header of an existing medical record. The constructor loads the record into m_carga
 * and the rules around it into m_ctx, builds the fields and copies the values in. ok() takes a
 * snapshot of the fields with pedido(), has CabecalhoFicha::verificaOk judge it together with
 * m_carga, and writes it with CabecalhoFicha::grava only when it is accepted. After the write it
 * opens the record editor, if one is registered, with the same values and then closes. m_carga
 * stays as loaded, since both the check and the write receive it.
 */
#include "medical_record/screens/FichaMedicaAltera.h"
#include "medical_record/screens/FichaMedicaInclui.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralLookups.h"
#include "core/Instalacao.h"
#include "core/Variantes.h"
#include "core/screens/CaixaMoeda.h"
#include "core/screens/Estilo.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesFicha.h"
#include "medical_record/OpenRecord.h"
#include "medical_record/TiposFicha.h"
#include "medical_record/screens/CamposFicha.h"
#include "medical_record/screens/EmpregadosMudFunc.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace Sql = zk::data::Sql;

namespace {

QString txt(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// The query must give the code in column 0 and the text in column 1. Items are added to what the
// list holds, so a caller that fills it twice clears it first. A missing code selects the first
// item: codes 2 and 5 with 8 wanted give index 0.
void enche(zk::data::Connection& c, QComboBox* cb, const QString& sql, const zk::data::Params& p, int inicial)
{
    for (const QSqlRecord& r : Sql::rows(c, sql, p))
        cb->addItem(txt(r.value(1)), r.value(0).toInt());
    const int i = cb->findData(inicial);
    cb->setCurrentIndex(i >= 0 ? i : (cb->count() ? 0 : -1));
}

} // namespace

TfrmFichaMedicaAltera::TfrmFichaMedicaAltera(TDMBase& dm, int ficha, QWidget* parent)
    : DialogoFicha(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("TfrmFichaMedicaAltera"));
    setWindowTitle(QStringLiteral("A.S.O - Evolução da Ficha Médica - Cabeçalho"));
    m_variantes = Variantes::instalacao();
    auto& c = dm.dbTolvane();
    QSqlRecord gerais;
    try {
        // The order counts: the employee and client ids used next come from m_carga. If a step
        // fails, the message is shown and the window is still built with what was loaded up to
        // then.
        m_carga = CabecalhoFicha::carrega(c, ficha);
        m_ctx.empregado = NovaFicha::empregado(c, m_carga.idEmpregado);
        gerais = CamposFicha::parametrosGerais(c);
        m_ctx.coordenacaoTipo = CamposFicha::coordenacaoTipo(c, m_carga.idCliente);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    preencheContextoDialogo(dm, gerais, m_variantes, m_ctx);

    const auto [v, empregado, area] = CamposFicha::coluna(this, m_ctx.empregado.nome);
    pnlEmpregado = empregado;
    {
        CamposFicha f(area, dm, this);
        dtExame = f.dataExame();
        cbTipo = f.tipo();
        f.newRow();
        cbSetor = f.options({ .name = "cbSetor", .label = "Setor" }, {});
        cbFuncao = f.options({ .name = "cbFuncao", .label = "Função" }, {});
        f.newRow();
        cbMedicoCoordenador = f.medicoCoordenador({});
        cbMedicoCoordenador->setToolTip(
            QStringLiteral("Para tornar padrao o profissional ative Parametros do Sistema - Profissional Padrão"));
        f.newRow();
        cbConvenio = f.options({ .name = "cbConvenio", .label = "Nome do Convênio" }, {});
        edGuia = f.number({ .name = "edGuia", .label = "Número da Guia", .length = 6 });
        f.newRow();
        ckCortesia = f.check({ .name = "ckCortesia", .label = "Cortesia" });
        ckIgnorarPeriodicidade
            = f.check({ .name = "ckIgnorarPeriodicidade", .label = "Ignorar a periodicidade do exame complementar" });
        f.newRow();
        edResponsavel = f.responsavel(1);
        edValorExame = new CaixaMoeda(area);
        edValorExame->setObjectName(QStringLiteral("edValorExame"));
        f.add(edValorExame, QStringLiteral("Valor Exame"));
        f.newRow();
        lNomeCliente = new QLabel(area);
        lNomeCliente->setObjectName(QStringLiteral("lNomeCliente"));
        const QString legenda = CamposFicha::legendaCliente(m_ctx);
        // edClienteAvulso is created only when both flags hold and stays null otherwise, so later
        // code tests it before use. The caption goes to that field when it exists and to the name
        // label when it does not.
        if (m_ctx.clienteSemContrato && m_ctx.avulsoCadastrado)
            edClienteAvulso = f.clienteAvulso(legenda, 1);
        lCliente = f.add(lNomeCliente, edClienteAvulso ? QString() : legenda, edClienteAvulso ? 1 : 2);
        f.newRow();
        cbCategoria = f.categoria();
    }
    auto* h = new QHBoxLayout;
    h->addStretch();
    const auto botao = [this, h](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        h->addWidget(b);
        return b;
    };
    bbConvenios = botao("bbConvenios", QStringLiteral("C&onvenios"));
    bbOk = botao("bbOk", QStringLiteral("&Ok"));
    bbCancela = botao("bbCancela", QStringLiteral("&Cancela"));
    h->addStretch();
    v->addLayout(h);
    connect(bbOk, &QPushButton::clicked, this, [this] { ok(); });
    connect(bbCancela, &QPushButton::clicked, this, &QDialog::reject);
    CamposFicha::ligaConvenios(bbConvenios, dm, this, [this] { carregaConvenios(); });

    // Loading.
    try {
        const zk::data::Params cli { { QStringLiteral("C"), m_carga.idCliente } };
        // Deactivated sectors and functions are left in here, unlike in the change-of-risks
        // dialog, so a record that still uses one shows it and does not fall back to the first
        // item.
        enche(c, cbSetor,
            QStringLiteral("SELECT CODIGO, DESCRICAO FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C ORDER BY DESCRICAO"), cli,
            m_carga.setor);
        enche(c, cbFuncao,
            QStringLiteral("SELECT CODIGO, DESCRICAO FROM CLIENTE_FUNCAO WHERE ID_CLIENTE = :C ORDER BY DESCRICAO"),
            cli, m_carga.funcao);
        enche(c, cbMedicoCoordenador,
            QStringLiteral("SELECT ID_MEDICO, NOME FROM MEDICO WHERE (INATIVO IS NULL OR INATIVO <> 1) AND TIPO = 'M' "
                           "ORDER BY NOME"),
            {}, dm.MCPadrao_MedicoCoordenador_ID);
        if (m_ctx.clienteSemContrato && !m_ctx.avulsoCadastrado)
            lNomeCliente->setText(
                txt(Sql::value(c, QStringLiteral("SELECT NOME_CLIENTE FROM EMPREGADO WHERE CODIGO = :E"),
                    { { QStringLiteral("E"), m_carga.idEmpregado } })));
        else if (m_ctx.clienteSemContrato)
            lNomeCliente->setText(Geral::RetornaNomeClienteAvulso(c, m_carga.idClienteAvulso));
        else
            lNomeCliente->setText(Geral::RetornaRazaoCliente(c, m_carga.idCliente).texto().trimmed());
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    carregaConvenios();
    dtExame->setDate(m_carga.dataExame);
    const int t = cbTipo->findData(m_carga.tipo);
    cbTipo->setCurrentIndex(t >= 0 ? t : 0);
    cbCategoria->setCurrentIndex(m_carga.categoria);
    // Zero means no number and is shown as an empty field; pedido() reads it back with toInt(),
    // which gives 0 for an empty text. So 0 becomes "" and returns as 0, and 512 becomes "512" and
    // returns as 512.
    edGuia->setText(m_carga.numeroGuia ? QString::number(m_carga.numeroGuia) : QString());
    ckCortesia->setChecked(m_carga.cortesia);
    ckIgnorarPeriodicidade->setChecked(m_carga.ignorarPeriodicidade);
    edResponsavel->code()->setText(m_carga.idResponsavel ? QString::number(m_carga.idResponsavel) : QString());
    edValorExame->defineValor(Moeda::fromDouble(m_carga.valorExameClinico));
    if (edClienteAvulso)
        edClienteAvulso->code()->setText(
            m_carga.idClienteAvulso ? QString::number(m_carga.idClienteAvulso) : QString());
    CamposFicha::mostraOpcionais(dm, m_ctx, m_variantes, *this);
    edValorExame->setReadOnly(m_ctx.clienteSemContrato && !dm.sessao().Direitos.VerifValorExame);
    CamposFicha::travaCoordenador(m_variantes, m_ctx, *this, 0);
    // Called by hand once and connected afterwards, so that filling the type above does not
    // trigger it. It runs after mostraOpcionais(), so what it shows or hides by type has the last
    // word.
    tipoMudou();
    connect(cbTipo, &QComboBox::currentIndexChanged, this, [this] { tipoMudou(); });
    // verificaOk gets this function and so can ask for the new sector and function without knowing
    // the dialog. It reads the combos when it is called, not now; an empty result means the user
    // gave up.
    pedeMudanca = [this]() -> std::optional<Geral::MudancaFuncao> {
        TfrmEmpregadosMudFunc d(m_dm, m_ctx.empregado.codigo, this);
        d.iniciaDoCabecalho(cbSetor->currentData().toInt(), cbFuncao->currentData().toInt());
        if (d.exec() != QDialog::Accepted)
            return std::nullopt;
        return d.escolha();
    };
    Geral::CriaFundo(this);
    dtExame->setFocus();
}

void TfrmFichaMedicaAltera::carregaConvenios()
{
    cbConvenio->clear();
    if (!m_ctx.faturamentoPorConvenio)
        return;
    try {
        enche(m_dm.dbTolvane(), cbConvenio,
            QStringLiteral(
                "SELECT ID_CONVENIO, RAZAO_SOCIAL FROM CONVENIOS WHERE ID_EMPRESA = :E ORDER BY RAZAO_SOCIAL"),
            { { QStringLiteral("E"), m_dm.sessao().IdEmpresaSel } }, m_carga.idConvenio);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
}

void TfrmFichaMedicaAltera::tipoMudou()
{
    const QString tipo = cbTipo->currentData().toString();
    // A change of risks takes its sector and function from its own dialog.
    const bool mudanca = tipo == TiposFicha::kMudancaRiscos;
    // The two lists are hidden, not emptied: pedeMudanca still starts from their codes when the
    // change is asked for.
    CamposFicha::mostra(cbSetor, !mudanca);
    CamposFicha::mostra(cbFuncao, !mudanca);
    CamposFicha::mostra(cbCategoria, m_variantes.ativa(V::G) && tipo == QLatin1String("6"));
}

// A hidden insurance list gives an empty name, while a hidden category or an absent
// edClienteAvulso gives the loaded value back, so the write does not lose it: with category 2
// loaded and its list hidden, p.categoria is 2. isHidden() is used since isVisible() is also false
// while the dialog itself is not shown.
CabecalhoFicha::Pedido TfrmFichaMedicaAltera::pedido() const
{
    CabecalhoFicha::Pedido p;
    p.dataExame = dtExame->date();
    p.tipo = cbTipo->currentData().toString();
    p.setor = cbSetor->currentData().toInt();
    p.funcao = cbFuncao->currentData().toInt();
    p.idMedicoCoordenador = cbMedicoCoordenador->currentData().toInt();
    p.medicoCoordenador = cbMedicoCoordenador->currentText();
    p.convenio = cbConvenio->isHidden() ? QString() : cbConvenio->currentText();
    p.numeroGuia = edGuia->text().toInt();
    p.cortesia = ckCortesia->isChecked();
    p.ignorarPeriodicidade = ckIgnorarPeriodicidade->isChecked();
    p.categoria = cbCategoria->isHidden() ? m_carga.categoria : cbCategoria->currentIndex();
    p.idResponsavel = edResponsavel->code()->text().toInt();
    p.idClienteAvulso = edClienteAvulso ? edClienteAvulso->code()->text().toInt() : m_carga.idClienteAvulso;
    p.valorExameClinico = edValorExame->valor().value_or(Moeda()).toDouble();
    return p;
}

void TfrmFichaMedicaAltera::ok()
{
    if (!edValorExame->isReadOnly() && !edValorExame->confere())
        return;
    const CabecalhoFicha::Pedido p = pedido();
    CabecalhoFicha::Resultado r;
    try {
        // p is taken once, before the check, and captured by reference, so a run with new answers
        // judges the same request, and grava() writes the one that was judged.
        r = verificaPerguntando([&](const NovaFicha::Respostas& respostas) {
            return CabecalhoFicha::verificaOk(
                m_dm.sessao(), m_dm.parametros(), m_ctx, m_carga, p, pedeMudanca, respostas);
        });
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return;
    }
    // Handled before the state is looked at, so the default physician changes whenever the result
    // carries one, even if the header is then refused.
    if (r.coordenador) {
        m_dm.MCPadrao_MedicoCoordenador_ID = r.coordenador->idMedico;
        m_dm.MCPadrao_MedicoCoordenador_Nome = r.coordenador->nome;
    }
    if (r.estado == CabecalhoFicha::Resultado::Estado::Cancelado) {
        reject();
        return;
    }
    if (!r.aceito()) {
        mostraMensagemFicha(r);
        using C = NovaFicha::CampoRecusa;
        const std::pair<C, QWidget*> campos[] = { { C::DataExame, dtExame }, { C::Medico, cbMedicoCoordenador },
            { C::Guia, edGuia }, { C::Convenio, cbConvenio }, { C::Valor, edValorExame },
            { C::Cliente, edClienteAvulso ? edClienteAvulso->code() : nullptr } };
        // A refusal keeps the window open with the entries and puts the focus on the field
        // concerned. A field without a widget, such as the client when edClienteAvulso is null, is
        // passed over.
        for (const auto& [campo, w] : campos)
            if (campo == r.campo && w)
                w->setFocus();
        return;
    }
    Geral::Aguarde(QStringLiteral("Processando Ficha Médica..."));
    // ConflictError has its own handler, placed first, so its message reaches the user; other
    // errors get a general text. In both cases the wait message ends before the box appears, and
    // the window stays open with the entries.
    try {
        CabecalhoFicha::grava(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, m_carga, p, r.mudanca);
    } catch (const zk::ConflictError& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
        return;
    } catch (const zk::Error&) {
        Geral::Aguarde(QString());
        Dialogos::erro(QStringLiteral("Ocoreram erros. Consulte o administrador do sistema"));
        return;
    }
    Geral::Aguarde(QString());
    m_gravado = true;
    // The editor opens on the changed record with what the header asked.
    if (Telas::registrada(Chaves::EditaFicha.texto())) {
        // cab is a local and the editor gets its address, so the pointer may be used only until
        // this block ends. If tipoExame() does not know the type, itemLista keeps its default.
        PedidoCabecalho cab;
        cab.tipo = p.tipo;
        if (const auto t = TiposFicha::tipoExame(p.tipo))
            cab.itemLista = t->itemLista;
        cab.dataExame = p.dataExame;
        cab.valorExameClinico = p.valorExameClinico;
        cab.idResponsavel = p.idResponsavel;
        cab.idClienteAvulso = p.idClienteAvulso;
        cab.cortesia = p.cortesia;
        cab.ignorarPeriodicidade = p.ignorarPeriodicidade;
        Chaves::AberturaFicha a;
        a.ficha = m_carga.idFicha;
        a.coordenador = p.idMedicoCoordenador;
        a.cabecalho = &cab;
        Telas::abre(Chaves::EditaFicha, a, this);
    }
    // The write is done by now, so the dialog is accepted whether or not an editor was registered.
    accept();
}
