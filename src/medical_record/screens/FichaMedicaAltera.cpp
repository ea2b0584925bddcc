#include "medical_record/screens/FichaMedicaAltera.h"
#include "medical_record/screens/FichaMedicaInclui.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralLookups.h"
#include "core/Instalacao.h"
#include "core/Selecao.h"
#include "core/screens/Estilo.h"
#include "core/screens/Telas.h"
#include "medical_record/TiposFicha.h"
#include "medical_record/screens/EmpregadosMudFunc.h"
#include "medical_record/screens/FichaMedicaCad.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/FormBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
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

void mostra(QWidget* campo, bool visivel)
{
    campo->setVisible(visivel);
    if (QWidget* janela = campo->window())
        for (QLabel* l : janela->findChildren<QLabel*>())
            if (l->buddy() == campo)
                l->setVisible(visivel);
}

void enche(zk::data::Connection& c, QComboBox* cb, const QString& sql, const zk::data::Params& p, int inicial)
{
    for (const QSqlRecord& r : Sql::rows(c, sql, p))
        cb->addItem(txt(r.value(1)), r.value(0).toInt());
    const int i = cb->findData(inicial);
    cb->setCurrentIndex(i >= 0 ? i : (cb->count() ? 0 : -1));
}

} // namespace

TfrmFichaMedicaAltera::TfrmFichaMedicaAltera(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("TfrmFichaMedicaAltera"));
    setWindowTitle(QStringLiteral("A.S.O - Evolução da Ficha Médica - Cabeçalho"));
    m_variante = Instalacao::valor(QStringLiteral("VarianteInstalacao"), QString());
    auto& c = dm.dbTolvane();
    QSqlRecord gerais;
    try {
        m_carga = CabecalhoFicha::carrega(c, dm.IdFichaMedica);
        m_ctx.empregado = NovaFicha::empregado(c, m_carga.idEmpregado);
        const auto g = Sql::rows(c, QStringLiteral("SELECT FIRST 1 * FROM PARAMETROS_GERAIS ORDER BY ID_CODIGO"));
        if (!g.empty())
            gerais = g.front();
        m_ctx.coordenacaoTipo
            = Sql::value(c, QStringLiteral("SELECT COORDENACAO_TIPO FROM CLIENTE WHERE ID_CLIENTE = :C"),
                { { QStringLiteral("C"), m_carga.idCliente } })
                  .toInt();
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    preencheContextoDialogo(dm, gerais, m_variante, m_ctx);

    auto* v = new QVBoxLayout(this);
    pnlEmpregado = new QLabel(QStringLiteral("Empregado: ") + m_ctx.empregado.nome, this);
    pnlEmpregado->setObjectName(QStringLiteral("pnlEmpregado"));
    v->addWidget(pnlEmpregado);
    auto* area = new QWidget(this);
    v->addWidget(area);
    {
        zk::grid::FormBuilder f(area, 2, [](const QString& m) { Dialogos::erro(m); });
        dtExame = f.date({ .name = "dtExame", .label = "Data do Exame" });
        QList<zk::grid::Option> tipos;
        for (const auto& t : TiposFicha::tiposExame())
            tipos.push_back({ t.itemLista, t.codigo });
        cbTipo = f.options({ .name = "cbTipo", .label = "Tipo" }, tipos);
        f.newRow();
        cbSetor = f.options({ .name = "cbSetor", .label = "Setor" }, {});
        cbFuncao = f.options({ .name = "cbFuncao", .label = "Função" }, {});
        f.newRow();
        cbMedicoCoordenador
            = f.options({ .name = "cbMedicoCoordenador", .label = "Médico Coordenador do PCMSO", .span = 2 }, {});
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
        edResponsavel = f.lookup({ .name = "edResponsavel", .label = "Clínica/Profissional Responsável" },
            { .button = "bbResponsavel",
                .description = "lResponsavel",
                .describe = [this](const QString& cod) -> std::optional<QString> {
                    const auto r = Sql::rows(m_dm.dbTolvane(),
                        QStringLiteral("SELECT NOME FROM RESPONSAVEIS WHERE ID_RESPONSAVEL = :R"),
                        { { QStringLiteral("R"), cod.toInt() } });
                    if (r.empty())
                        return std::nullopt;
                    return txt(r.front().value(0));
                },
                .pick =
                    [this] {
                        m_dm.selecao().IdResponsavelSel = 0;
                        Telas::abre(QStringLiteral("TfrmCadResponsaveis"), this);
                        const int id = m_dm.selecao().IdResponsavelSel;
                        return id > 0 ? QString::number(id) : QString();
                    },
                .unknown = QStringLiteral("Responsável não cadastrado"),
                .rightArrowPicks = true });
        edValorExame = f.number({ .name = "edValorExame", .label = "Valor Exame", .decimals = 2 });
        f.newRow();
        lNomeCliente = new QLabel(area);
        lNomeCliente->setObjectName(QStringLiteral("lNomeCliente"));
        QString legenda = QStringLiteral("Cliente:");
        if (m_ctx.clienteSemContrato) {
            legenda = NovaFicha::legendaClienteAvulso(dm.Cliente_Avulso_Particular);
            if (m_ctx.avulsoCadastrado)
                edClienteAvulso = f.lookup({ .name = "edClienteAvulso", .label = legenda },
                    { .button = "bbClienteAvulso",
                        .description = "lClienteAvulso",
                        .describe = [this](const QString& cod) -> std::optional<QString> {
                            const auto r = Sql::rows(m_dm.dbTolvane(),
                                QStringLiteral("SELECT RAZAO_SOCIAL FROM CLIENTE_AVULSO WHERE ID_CLIENTE = :A"),
                                { { QStringLiteral("A"), cod.toInt() } });
                            if (r.empty())
                                return std::nullopt;
                            return txt(r.front().value(0));
                        },
                        .pick =
                            [this] {
                                m_dm.IdClienteAvulso = 0;
                                Telas::abre(QStringLiteral("TfrmClienteAvulsoCad"), this);
                                return m_dm.IdClienteAvulso > 0 ? QString::number(m_dm.IdClienteAvulso) : QString();
                            },
                        .rightArrowPicks = true });
        }
        lCliente = f.add(lNomeCliente, edClienteAvulso ? QString() : legenda, edClienteAvulso ? 1 : 2);
        f.newRow();
        cbCategoria = f.options({ .name = "cbCategoria", .label = "Categoria do Esporádico" },
            zk::grid::Option::texts({ QStringLiteral("Não informada"), QStringLiteral("ADMISSIONAL"),
                QStringLiteral("PERIODICO"), QStringLiteral("MUDANÇA DE RISCOS OCUPACIONAIS"),
                QStringLiteral("RETORNO AO TRABALHO"), QStringLiteral("DEMISSIONAL") }));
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
    connect(bbConvenios, &QPushButton::clicked, this, [this] {
        if (!m_dm.Direitos.VerifConvenios) {
            Dialogos::erro(QStringLiteral("Acesso negado"));
            return;
        }
        Telas::abre(QStringLiteral("TfrmConvenioCad"), this);
        carregaConvenios();
    });

    // Loading.
    try {
        const zk::data::Params cli { { QStringLiteral("C"), m_carga.idCliente } };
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
    edGuia->setText(m_carga.numeroGuia ? QString::number(m_carga.numeroGuia) : QString());
    ckCortesia->setChecked(m_carga.cortesia);
    ckIgnorarPeriodicidade->setChecked(m_carga.ignorarPeriodicidade);
    edResponsavel->code()->setText(m_carga.idResponsavel ? QString::number(m_carga.idResponsavel) : QString());
    edValorExame->setText(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(m_carga.valorExameClinico, 'f', 2));
    if (edClienteAvulso)
        edClienteAvulso->code()->setText(
            m_carga.idClienteAvulso ? QString::number(m_carga.idClienteAvulso) : QString());
    mostra(ckIgnorarPeriodicidade, dm.Direitos.Verif_PermiteIgnorarPeriodicidade);
    const bool convenio = m_ctx.faturamentoPorConvenio;
    mostra(cbConvenio, convenio);
    mostra(edGuia, convenio);
    mostra(bbConvenios, convenio);
    mostra(
        ckCortesia, convenio || m_variante == QLatin1String("VARIANTE_D") || m_variante == QLatin1String("VARIANTE_H"));
    edValorExame->setReadOnly(m_ctx.clienteSemContrato && !dm.Direitos.VerifValorExame);
    if (m_variante == QLatin1String("VARIANTE_L") || m_variante == QLatin1String("VARIANTE_M")) {
        mostra(edResponsavel, false);
        if (!m_ctx.supervisor) {
            if (m_ctx.clienteSemContrato) {
                cbMedicoCoordenador->insertItem(0, QStringLiteral("AVULSO (não coordenado) "), 0);
                cbMedicoCoordenador->setCurrentIndex(0);
            }
            cbMedicoCoordenador->setEnabled(false);
        }
    }
    tipoMudou();
    connect(cbTipo, &QComboBox::currentIndexChanged, this, [this] { tipoMudou(); });
    pedeMudanca = [this]() -> std::optional<Geral::MudancaFuncao> {
        TfrmEmpregadosMudFunc d(m_dm, this);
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
            { { QStringLiteral("E"), m_dm.IdEmpresaSel } }, m_carga.idConvenio);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
}

void TfrmFichaMedicaAltera::tipoMudou()
{
    const QString tipo = cbTipo->currentData().toString();
    // A change of risks takes its sector and function from its own dialog.
    const bool mudanca = tipo == TiposFicha::kMudancaRiscos;
    mostra(cbSetor, !mudanca);
    mostra(cbFuncao, !mudanca);
    mostra(cbCategoria, m_variante == QLatin1String("VARIANTE_G") && tipo == QLatin1String("6"));
}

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
    p.valorExameClinico = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(edValorExame->text());
    if (p.valorExameClinico == 0)
        p.valorExameClinico = edValorExame->text().toDouble();
    return p;
}

void TfrmFichaMedicaAltera::ok()
{
    const CabecalhoFicha::Pedido p = pedido();
    CabecalhoFicha::Resultado r;
    try {
        r = CabecalhoFicha::verificaOk(m_dm, m_ctx, m_carga, p, pedeMudanca);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return;
    }
    if (r.fechaDialogo) {
        reject();
        return;
    }
    if (!r.aceito) {
        const std::pair<QString, QWidget*> campos[] = { { QStringLiteral("dataExame"), dtExame },
            { QStringLiteral("medico"), cbMedicoCoordenador }, { QStringLiteral("guia"), edGuia },
            { QStringLiteral("convenio"), cbConvenio }, { QStringLiteral("valor"), edValorExame },
            { QStringLiteral("cliente"), edClienteAvulso ? edClienteAvulso->code() : nullptr } };
        for (const auto& [nome, w] : campos)
            if (nome == r.campo && w)
                w->setFocus();
        return;
    }
    m_dm.IdMedicoCoordenadorAtual = p.idMedicoCoordenador;
    Geral::Aguarde(QStringLiteral("Processando Ficha Médica..."));
    try {
        CabecalhoFicha::grava(m_dm.dbTolvane(), m_dm.IdEmpresaSel, m_carga, p, r.mudanca);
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
    const QString editor = QStringLiteral("TfrmFichaMedicaCad");
    if (Telas::registrada(editor)) {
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
        m_dm.IdFichaMedica = m_carga.idFicha;
        Telas::Abertura a;
        a.prepara = [this, cab](QWidget* w) {
            if (auto* e = qobject_cast<TfrmFichaMedicaCad*>(w))
                Dialogos::protege([&] { e->abreExistente(m_carga.idFicha, cab); });
        };
        Telas::abre(editor, this, a);
    }
    accept();
}

void TfrmFichaMedicaAltera::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (qobject_cast<QPushButton*>(focusWidget()))
            return QDialog::keyPressEvent(e);
        focusNextChild();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        focusPreviousChild();
        return;
    }
    QDialog::keyPressEvent(e);
}
