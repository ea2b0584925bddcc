/*
 * Builds the dialog that gathers the data for a new record, has it checked and passes it on for
 * creation. The constructor reads the employee, the general parameters and the lists into m_ctx
 * and the controls; a change of type or exam date then refreshes the next periodic date. ok()
 * takes one snapshot through pedido(), has it checked against m_ctx and opens the editor with
 * both, or has the bare row written when no editor is registered. A refusal or an error leaves the
 * dialog open with its entries. The free functions at the end fill the shared context and put
 * questions and messages on screen.
 */
#include "medical_record/screens/FichaMedicaInclui.h"

#include "medical_record/screens/CamposFicha.h"
#include "medical_record/screens/EmpregadosMudFunc.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralLookups.h"
#include "core/GeralPCMSO.h"
#include "core/Instalacao.h"
#include "core/Variantes.h"
#include "core/screens/Estilo.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesFicha.h"
#include "medical_record/TiposFicha.h"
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

// A null column gives an empty string and outer blanks are cut, so "ANA  " is shown and compared
// as "ANA".
QString txt(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

} // namespace

TfrmFichaMedicaInclui::TfrmFichaMedicaInclui(TDMBase& dm, const Chaves::AberturaFichaNova& abertura, QWidget* parent)
    : DialogoFicha(parent)
    , m_dm(dm)
    , m_convenioProposto(abertura.convenio)
{
    const int codigoEmpregado = abertura.empregado;
    setObjectName(QStringLiteral("TfrmFichaMedicaInclui"));
    setWindowTitle(QStringLiteral("A.S.O - Novo Exame"));
    m_variantes = Variantes::instalacao();
    auto& c = dm.dbTolvane();
    QSqlRecord gerais;
    int coordenacao = 0;
    // The first read that fails ends the block: what came before it is kept and the rest stays at
    // its default, such as coordenacao 0. The message is shown and the dialog still opens. The
    // employee has to be read first, because the group is looked up by its client, sector and
    // function.
    try {
        m_ctx.empregado = NovaFicha::empregado(c, codigoEmpregado);
        gerais = CamposFicha::parametrosGerais(c);
        coordenacao = CamposFicha::coordenacaoTipo(c, dm.cliente().id());
        if (const auto grupo
            = Geral2::GrupoPCMSOEmpregado(c, m_ctx.empregado.idCliente, m_ctx.empregado.setor, m_ctx.empregado.funcao))
            m_ctx.periodicidadeGrupo = grupo->periodicidade;
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    // Needs gerais from the block above and leaves the employee, the group's periodicity and the
    // coordination type alone, so those are set here in the constructor.
    preencheContextoDialogo(dm, gerais, m_variantes, m_ctx);
    m_ctx.coordenacaoTipo = coordenacao;

    const auto [v, empregado, area] = CamposFicha::coluna(this, m_ctx.empregado.nome);
    pnlEmpregado = empregado;
    {
        CamposFicha f(area, dm, this);
        dtExame = f.dataExame();
        cbTipo = f.tipo();
        cbCategoria = f.categoria();
        f.newRow();
        dtProximoPeriodico = f.date({ .name = "dtProximoPeriodico", .label = "Data Próximo Periódico:" });
        lPeriodicidade = new QLabel(area);
        lPeriodicidade->setObjectName(QStringLiteral("lPeriodicidade"));
        f.add(lPeriodicidade, QStringLiteral("Periodicidade"));
        f.newRow();
        QList<zk::grid::Option> medicos;
        try {
            for (const QSqlRecord& m : Sql::rows(c,
                     QStringLiteral("SELECT ID_MEDICO, NOME FROM MEDICO WHERE (INATIVO IS NULL OR INATIVO <> 1) "
                                    "AND TIPO = 'M' ORDER BY NOME"))) {
                // Both lists grow in the same pass, so position n of the combo box is entry n of
                // m_medicos. pedido() relies on this to turn the chosen position into an id.
                m_medicos << m.value(0).toInt();
                medicos.push_back({ txt(m.value(1)), m.value(0) });
            }
        } catch (const zk::Error& e) {
            Dialogos::erro(e.message());
        }
        cbMedicoCoordenador = f.medicoCoordenador(medicos);
        f.newRow();
        edResponsavel = f.responsavel(2);
        f.newRow();
        // The one-off client block.
        lNomeCliente = new QLabel(area);
        lNomeCliente->setObjectName(QStringLiteral("lNomeCliente"));
        const QString legenda = CamposFicha::legendaCliente(m_ctx);
        // A client without contract gets either a code field, when walk-in clients are registered,
        // or the client name stored with the employee. Other clients show their registered name.
        // edClienteAvulso stays null unless the field is built, and the later code tests it for
        // that reason. A failed name lookup just leaves the label empty.
        if (m_ctx.clienteSemContrato) {
            if (m_ctx.avulsoCadastrado) {
                edClienteAvulso = f.clienteAvulso(legenda, 2);
                lNomeCliente->hide();
            } else {
                try {
                    lNomeCliente->setText(
                        txt(Sql::value(c, QStringLiteral("SELECT NOME_CLIENTE FROM EMPREGADO WHERE CODIGO = :E"),
                            { { QStringLiteral("E"), m_ctx.empregado.codigo } })));
                } catch (const zk::Error&) {
                }
            }
        } else {
            try {
                lNomeCliente->setText(Geral::RetornaRazaoCliente(c, m_ctx.empregado.idCliente).texto().trimmed());
            } catch (const zk::Error&) {
            }
        }
        if (!edClienteAvulso)
            lCliente = f.add(lNomeCliente, legenda, 2);
        f.newRow();
        cbConvenio = f.options({ .name = "cbConvenio", .label = "Nome do Convênio" }, {});
        // Has to come after m_ctx is filled, since the billing switch decides whether the list is
        // loaded at all.
        carregaConvenios();
        edGuia = f.number({ .name = "edGuia", .label = "Número da Guia", .length = 9 });
        f.newRow();
        ckCortesia = f.check({ .name = "ckCortesia", .label = "Cortesia" });
        ckIgnorarPeriodicidade = f.check(
            { .name = "ckIgnorarPeriodicidade", .label = "Ignorar a periodicidade do(s) exame(s) complementar(es)" });
    }
    auto* h = new QHBoxLayout;
    h->addStretch();
    bbOk = new QPushButton(QStringLiteral("&Ok"), this);
    bbOk->setObjectName(QStringLiteral("bbOk"));
    bbCancela = new QPushButton(QStringLiteral("&Cancela"), this);
    bbCancela->setObjectName(QStringLiteral("bbCancela"));
    bbConvenios = new QPushButton(QStringLiteral("C&onvenios"), this);
    bbConvenios->setObjectName(QStringLiteral("bbConvenios"));
    for (QPushButton* b : { bbConvenios, bbOk, bbCancela }) {
        // Buttons in a dialog are auto-default unless told otherwise, and Enter pressed in a field
        // would then click one of them.
        b->setAutoDefault(false);
        h->addWidget(b);
    }
    v->addLayout(h);
    connect(bbOk, &QPushButton::clicked, this, [this] { ok(); });
    connect(bbCancela, &QPushButton::clicked, this, &QDialog::reject);
    CamposFicha::ligaConvenios(bbConvenios, dm, this, [this] { carregaConvenios(); });

    // Opening state.
    CamposFicha::mostraOpcionais(dm, m_ctx, m_variantes, *this);
    dtExame->setDate(m_ctx.dataAtual);
    const bool walkIn = !dm.Cliente_Avulso_Particular.isEmpty()
        && dm.cliente().razaoSocial().trimmed() == dm.Cliente_Avulso_Particular.trimmed();
    // Set before the signal is connected further down, so this does not run tipoMudou(); the
    // explicit call below does it once everything is in place. A walk-in client starts on the
    // first type, others on the second.
    cbTipo->setCurrentIndex(walkIn ? 0 : 1);
    // findText gives -1 for a default coordinator that is not in the list. The first entry is then
    // taken, or no entry when the list is empty.
    const int padrao = cbMedicoCoordenador->findText(dm.MCPadrao_MedicoCoordenador_Nome.trimmed());
    cbMedicoCoordenador->setCurrentIndex(padrao >= 0 ? padrao : (cbMedicoCoordenador->count() ? 0 : -1));
    // The parameter counts only for coordination type 2 or a client without contract. With type 2
    // and a null parameter, toInt() gives 0 and the field is hidden; with type 1 and a contracted
    // client it is shown whatever the parameter says.
    const bool esconderMedico = (coordenacao == 2 || m_ctx.clienteSemContrato)
        && gerais.value(QStringLiteral("MOSTRAR_MED_COORD_AVULSO")).toInt() <= 0;
    CamposFicha::mostra(cbMedicoCoordenador, !esconderMedico);
    // The leading 0 moves the ids one place down, so that position 0 means no physician id and the
    // former first id answers to position 1. Without it pedido() would pair a position with the
    // wrong id.
    if (CamposFicha::travaCoordenador(m_variantes, m_ctx, *this, QVariant()))
        m_medicos.prepend(0);
    // The next periodic date shows when the exam date is left; its place is
    // kept meanwhile, so the window does not grow and move "Ok" from under
    // the click that left the date.
    lPeriodicidade->setMinimumWidth(lPeriodicidade->fontMetrics().horizontalAdvance(QStringLiteral("TRIMESTRAL")));
    for (QWidget* w : { static_cast<QWidget*>(dtProximoPeriodico), static_cast<QWidget*>(lPeriodicidade) })
        for (QWidget* x : findChildren<QWidget*>())
            if (auto* l = qobject_cast<QLabel*>(x); x == w || (l && l->buddy() == w)) {
                // The policy is returned by value, so it is changed in a copy and set back. The
                // loop reaches the caption labels too, found through their buddy, because they are
                // hidden together with their fields.
                QSizePolicy p = x->sizePolicy();
                p.setRetainSizeWhenHidden(true);
                x->setSizePolicy(p);
            }
    // The order matters: tipoMudou() may show the periodic date, and the next call hides it again
    // until an exam date has been entered.
    tipoMudou();
    mostraProximo(false);
    connect(cbTipo, &QComboBox::currentIndexChanged, this, [this] { tipoMudou(); });
    // Choosing a change of risks asks for the new sector and function; a
    // change not confirmed closes the dialog.
    connect(cbTipo, &QComboBox::activated, this, [this](int i) {
        // This handler hangs on "activated", which fires for the operator's choice and not for
        // setCurrentIndex(), and fires again when the same entry is picked twice. The question can
        // therefore be repeated by choosing the type again.
        if (TiposFicha::codigoDaPosicao(i) != TiposFicha::kMudancaRiscos)
            return;
        // Drops the earlier answer first, so a cancelled second round cannot leave the first
        // choice behind.
        m_mudanca.reset();
        Telas::Abertura a;
        // Reads the choice out of the change-of-function dialog, and only when it was accepted;
        // otherwise m_mudanca stays empty.
        a.lido = [this](QWidget* w) {
            auto* d = qobject_cast<TfrmEmpregadosMudFunc*>(w);
            if (d && d->result() == QDialog::Accepted)
                m_mudanca = d->escolha();
        };
        if (!Telas::abre(Chaves::MudancaRiscos, m_ctx.empregado.codigo, this, a))
            reject();
    });
    connect(dtExame, &zk::grid::DateEdit::editingFinished, this, [this] { calculaProximoPeriodico(); });
    Geral::CriaFundo(this);
    // The operator starts on the exam date, so moving on from it triggers the first calculation of
    // the periodic date.
    dtExame->setFocus();
}

void TfrmFichaMedicaInclui::carregaConvenios()
{
    // Clearing comes before the billing test, so without agreement billing the list is empty and
    // pedido() sends an empty agreement name.
    cbConvenio->clear();
    if (!m_ctx.faturamentoPorConvenio)
        return;
    try {
        for (const QSqlRecord& r : Sql::rows(m_dm.dbTolvane(),
                 QStringLiteral("SELECT ID_CONVENIO, RAZAO_SOCIAL FROM CONVENIOS WHERE ID_EMPRESA = :E ORDER BY "
                                "RAZAO_SOCIAL"),
                 { { QStringLiteral("E"), m_dm.sessao().IdEmpresaSel } }))
            cbConvenio->addItem(txt(r.value(1)), r.value(0));
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    // The agreement of the record the list stood on, else the first.
    const int proposto = m_convenioProposto > 0 ? cbConvenio->findData(m_convenioProposto) : -1;
    // An unknown or missing proposal leaves proposto at -1 and selects entry 0. An empty list is
    // left without a selection.
    if (cbConvenio->count())
        cbConvenio->setCurrentIndex(proposto >= 0 ? proposto : 0);
}

void TfrmFichaMedicaInclui::mostraProximo(bool visivel)
{
    CamposFicha::mostra(dtProximoPeriodico, visivel);
    CamposFicha::mostra(lPeriodicidade, visivel);
}

void TfrmFichaMedicaInclui::tipoMudou()
{
    const QString tipo = cbTipo->currentData().toString();
    // A date worked out for the previous type must not be sent with the new one, so it is emptied
    // until it is calculated again.
    dtProximoPeriodico->setDate(QDate());
    mostraProximo(tipo != TiposFicha::kDemissional);
    // The category belongs to variant G with type code "6". Hiding it is also what makes pedido()
    // send category 0.
    const bool categoria = m_variantes.ativa(V::G) && tipo == QLatin1String("6");
    CamposFicha::mostra(cbCategoria, categoria);
}

void TfrmFichaMedicaInclui::calculaProximoPeriodico()
{
    ProximoPeriodico::Entrada e;
    // In this dialog the calculation counts from the exam date itself, so both fields take the
    // same value.
    e.base = e.dataExame = dtExame->date();
    e.nascimento = m_ctx.empregado.nascimento;
    e.tipoExame = cbTipo->currentData().toString();
    e.periodicidadeGrupo = m_ctx.periodicidadeGrupo;
    e.clienteSemContrato = m_ctx.clienteSemContrato;
    const auto r = ProximoPeriodico::calcula(ProximoPeriodico::Variante::Dialogo, e);
    dtProximoPeriodico->setDate(r.data);
    // Without a text in the result the label keeps what it showed before.
    if (r.texto)
        lPeriodicidade->setText(*r.texto);
    if (e.tipoExame != TiposFicha::kDemissional)
        mostraProximo(true);
    // Runs after mostraProximo(true), which shows the date and its text together; this call then
    // hides the text alone where the result asks for it. In the other order the text would
    // reappear.
    CamposFicha::mostra(lPeriodicidade, r.textoVisivel && e.tipoExame != TiposFicha::kDemissional);
}

NovaFicha::Pedido TfrmFichaMedicaInclui::pedido() const
{
    NovaFicha::Pedido p;
    p.dataExame = dtExame->date();
    p.tipo = cbTipo->currentData().toString();
    // isHidden() reports an explicit hide, so the answer is right even before the dialog is on
    // screen, when isVisible() would still be false. A hidden category counts as 0.
    p.categoria = !cbCategoria->isHidden() ? cbCategoria->currentIndex() : 0;
    p.proximoPeriodico = dtProximoPeriodico->date();
    p.periodicidade = lPeriodicidade->text();
    const int m = cbMedicoCoordenador->currentIndex();
    p.medicoCoordenador = cbMedicoCoordenador->currentText();
    // With nothing selected the index is -1 and the id becomes 0 instead of reading outside the
    // list.
    p.idMedicoCoordenador = m >= 0 && m < m_medicos.size() ? m_medicos[m] : 0;
    // Empty or non-numeric text converts to 0, here as for the walk-in client and the guide number
    // below.
    p.idResponsavel = edResponsavel->code()->text().toInt();
    p.idClienteAvulso = edClienteAvulso ? edClienteAvulso->code()->text().toInt() : 0;
    p.convenio = cbConvenio->currentText();
    p.numeroGuia = edGuia->text().toInt();
    p.cortesia = ckCortesia->isChecked();
    p.ignorarPeriodicidade = ckIgnorarPeriodicidade->isChecked();
    return p;
}

void TfrmFichaMedicaInclui::ok()
{
    // One copy serves the checks, the screen and the creation, so what was checked is what gets
    // created even if a control changes meanwhile.
    NovaFicha::Pedido p = pedido();
    try {
        const NovaFicha::Resultado r = verificaPerguntando([&](const NovaFicha::Respostas& respostas) {
            return NovaFicha::verificaOk(m_dm.dbTolvane(), m_ctx, p, respostas);
        });
        if (!r.aceito()) {
            mostraMensagemFicha(r);
            using C = NovaFicha::CampoRecusa;
            // Pairs the field named by the refusal with its control, to put the focus there. The
            // client entry is null when the dialog has no walk-in field, and the loop skips it.
            const std::pair<C, QWidget*> campos[] = { { C::DataExame, dtExame },
                { C::ProximoPeriodico, dtProximoPeriodico }, { C::Medico, cbMedicoCoordenador }, { C::Guia, edGuia },
                { C::Cliente, edClienteAvulso ? edClienteAvulso->code() : nullptr } };
            for (const auto& [campo, w] : campos)
                if (campo == r.campo && w)
                    w->setFocus();
            return;
        }
        // The date is taken back from p after the checks, so the dialog shows the one that goes
        // into the request.
        dtProximoPeriodico->setDate(p.proximoPeriodico);
        if (p.tipo != TiposFicha::kDemissional)
            mostraProximo(true);
        if (p.tipo == TiposFicha::kMudancaRiscos) {
            // The change of function is recorded with the new record.
            p.mudancaFuncao = m_mudanca;
        }
        Chaves::AberturaFicha a;
        // criaFicha runs before the key is opened here, so the record exists whatever that call
        // answers, and m_ficha holds its number.
        if (!Telas::registrada(Chaves::EditaFicha.texto())) {
            // Without the editor the request is only the record row.
            m_ficha = NovaFicha::criaFicha(m_dm.sessao(), m_dm.Cliente_Avulso_Particular, m_ctx, p);
            a.ficha = m_ficha;
            Telas::abre(Chaves::EditaFicha, a, this);
            accept();
            return;
        }
        // The editor creates the record in one transaction before it shows.
        a.contexto = &m_ctx;
        // The opening carries the addresses of m_ctx and of the local p, not copies. Both must
        // stay alive and unchanged until Telas::abre returns.
        a.pedido = &p;
        // When the opening gives no number, m_ficha stays 0 and fichaCriada() reports that; the
        // dialog closes all the same.
        if (const auto aberta = Telas::abre(Chaves::EditaFicha, a, this))
            m_ficha = *aberta;
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return;
    }
    accept();
}

// With an empty parameters row each lookup yields an invalid value, which reads as an empty text
// or 0, so the switches taken from it come out false.
void preencheContextoDialogo(
    TDMBase& dm, const QSqlRecord& gerais, const Variantes& variantes, NovaFicha::Contexto& ctx)
{
    const QString semContrato = txt(gerais.value(QStringLiteral("NOME_CLIENTE_SEM_CONTRATO")));
    // The test for an empty parameter keeps a client with a blank name from passing as the one
    // without contract.
    ctx.clienteSemContrato = !semContrato.isEmpty() && dm.cliente().razaoSocial().trimmed() == semContrato;
    ctx.nomeClienteAvulsoParticular = dm.Cliente_Avulso_Particular;
    ctx.avulsoCadastrado = gerais.value(QStringLiteral("AVULSO_CADASTRADO")).toInt() >= 1;
    ctx.medicoCoordenadorPadrao = dm.MCPadrao_MedicoCoordenador_Nome;
    ctx.varianteJ = variantes.ativa(V::J);
    ctx.varianteWouB = variantes.ativa(V::W) || variantes.ativa(V::B);
    ctx.supervisor = dm.sessao().IdUsuarioNome == QLatin1String("SUPERVISOR");
    // The data module's date wins; the computer's own date is used only when that one is not
    // valid.
    ctx.dataAtual = dm.Data_Atual.isValid() ? dm.Data_Atual.date() : QDate::currentDate();
    ctx.faturamentoPorConvenio = gerais.value(QStringLiteral("FATURAMENTO_POR_CONVENIOS")).toInt() >= 1;
    ctx.direitoCortesia = dm.sessao().Direitos.Verif_Cortesia;
}

bool perguntaFicha(const NovaFicha::Pergunta& q)
{
    using I = NovaFicha::Pergunta::Icone;
    const Dialogos::Icone icone = q.icone == I::Aviso ? Dialogos::Icone::Aviso
        : q.icone == I::Informacao                    ? Dialogos::Icone::Informacao
                                                      : Dialogos::Icone::Pergunta;
    using Dialogos::Botao;
    // Anything other than "Sim" counts as no. simPadrao only chooses which button is preselected.
    return Dialogos::pergunta(
               q.titulo, q.texto, icone, { Botao::Sim, Botao::Nao }, q.simPadrao ? Botao::Sim : Botao::Nao)
        == Botao::Sim;
}

void mostraMensagemFicha(const NovaFicha::Resultado& r)
{
    // A result may carry no message, and then no empty box appears.
    if (!r.mensagem.isEmpty())
        Dialogos::erro(r.mensagem, r.titulo);
}
