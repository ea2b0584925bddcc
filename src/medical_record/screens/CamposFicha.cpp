/*
 * Lays out the shared boxes through the grid form builder and sets their state for the current
 * client and operator. The area that coluna returns is what the constructor builds in;
 * mostraOpcionais and travaCoordenador then work on boxes already built and gathered in
 * CaixasFicha. The look-ups turn a typed code into a name with a query on dbTolvane, or take the
 * code from a registry screen. Their callbacks keep the data module by reference and the dialog by
 * pointer, so both must outlive the boxes.
 */
#include "medical_record/screens/CamposFicha.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/Variantes.h"
#include "core/screens/RegistryScreen.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "core/screens/chaves/ChavesContratos.h"
#include "medical_record/MedicoCoordenador.h"
#include "medical_record/NovaFicha.h"
#include "medical_record/TiposFicha.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace Sql = zk::data::Sql;

namespace {

// NULL becomes an empty string, and blanks at both ends are dropped.
QString txt(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

} // namespace

CamposFicha::CamposFicha(QWidget* area, TDMBase& dm, QWidget* dono)
    : zk::grid::FormBuilder(area, 2, [](const QString& m) { Dialogos::erro(m); })
    , m_dm(dm)
    , m_dono(dono)
{
}

zk::grid::DateEdit* CamposFicha::dataExame()
{
    return date({ .name = "dtExame", .label = "Data do Exame" });
}

QComboBox* CamposFicha::tipo()
{
    QList<zk::grid::Option> tipos;
    for (const auto& t : TiposFicha::tiposExame())
        tipos.push_back({ t.itemLista, t.codigo });
    return options({ .name = "cbTipo", .label = "Tipo" }, tipos);
}

QComboBox* CamposFicha::categoria()
{
    // The position is the stored value: "Não informada" is 0, "ADMISSIONAL" 1, "DEMISSIONAL" 5.
    // Reordering or inserting in the middle would change the meaning of records already saved.
    return options({ .name = "cbCategoria", .label = "Categoria do Esporádico" },
        zk::grid::Option::texts({ QStringLiteral("Não informada"), QStringLiteral("ADMISSIONAL"),
            QStringLiteral("PERIODICO"), QStringLiteral("MUDANÇA DE RISCOS OCUPACIONAIS"),
            QStringLiteral("RETORNO AO TRABALHO"), QStringLiteral("DEMISSIONAL") }));
}

QComboBox* CamposFicha::medicoCoordenador(const QList<zk::grid::Option>& medicos)
{
    return options({ .name = "cbMedicoCoordenador", .label = "Médico Coordenador do PCMSO", .span = 2 }, medicos);
}

zk::grid::LookupBox* CamposFicha::responsavel(int span)
{
    return lookup({ .name = "edResponsavel", .label = "Clínica/Profissional Responsável", .span = span },
        { .button = "bbResponsavel",
            .description = "lResponsavel",
            .describe = [&dm = m_dm](const QString& cod) -> std::optional<QString> {
                // Text that is not a number turns into 0 here and is looked up as id 0. No row
                // gives nullopt, the unknown code; a row with a NULL name still counts as found,
                // with an empty description.
                const auto r = Sql::rows(dm.dbTolvane(),
                    QStringLiteral("SELECT NOME FROM RESPONSAVEIS WHERE ID_RESPONSAVEL = :R"),
                    { { QStringLiteral("R"), cod.toInt() } });
                if (r.empty())
                    return std::nullopt;
                return txt(r.front().value(0));
            },
            .pick =
                [dono = m_dono] {
                    const int id = RegistryScreen::escolhe(Chaves::Responsaveis, dono).value_or(0);
                    return id > 0 ? QString::number(id) : QString();
                },
            .unknown = QStringLiteral("Responsável não cadastrado"),
            .rightArrowPicks = true });
}

zk::grid::LookupBox* CamposFicha::clienteAvulso(const QString& legenda, int span)
{
    return lookup({ .name = "edClienteAvulso", .label = legenda, .span = span },
        { .button = "bbClienteAvulso",
            .description = "lClienteAvulso",
            .describe = [&dm = m_dm](const QString& cod) -> std::optional<QString> {
                const auto r = Sql::rows(dm.dbTolvane(),
                    QStringLiteral("SELECT RAZAO_SOCIAL FROM CLIENTE_AVULSO WHERE ID_CLIENTE = :A"),
                    { { QStringLiteral("A"), cod.toInt() } });
                if (r.empty())
                    return std::nullopt;
                return txt(r.front().value(0));
            },
            .pick =
                // The builder is gone by the time the box is used: the
                // look-ups hold the data module and the dialog themselves.
            [&dm = m_dm, dono = m_dono] {
                // The field is 0 while the registry is open and stays 0 when nothing is picked, so
                // an earlier choice does not survive a cancelled one.
                dm.IdClienteAvulso = 0;
                dm.IdClienteAvulso = RegistryScreen::escolhe(Chaves::ClienteAvulsoCad, dono).value_or(0);
                return dm.IdClienteAvulso > 0 ? QString::number(dm.IdClienteAvulso) : QString();
            },
            .rightArrowPicks = true });
}

CamposFicha::Coluna CamposFicha::coluna(QDialog* dono, const QString& nomeEmpregado)
{
    Coluna k;
    // Given the dialog as parent, the layout installs itself there, so the dialog must not have a
    // layout yet.
    k.layout = new QVBoxLayout(dono);
    k.empregado = new QLabel(QStringLiteral("Empregado: ") + nomeEmpregado, dono);
    k.empregado->setObjectName(QStringLiteral("pnlEmpregado"));
    k.layout->addWidget(k.empregado);
    k.area = new QWidget(dono);
    k.layout->addWidget(k.area);
    return k;
}

QSqlRecord CamposFicha::parametrosGerais(zk::data::Connection& c)
{
    return ParametrosGerais::le(c).registro();
}

int CamposFicha::coordenacaoTipo(zk::data::Connection& c, int cliente)
{
    return Sql::value(c, QStringLiteral("SELECT COORDENACAO_TIPO FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), cliente } })
        .toInt();
}

QString CamposFicha::legendaCliente(const NovaFicha::Contexto& ctx)
{
    return ctx.clienteSemContrato ? NovaFicha::legendaClienteAvulso(ctx.nomeClienteAvulsoParticular)
                                  : QStringLiteral("Cliente:");
}

void CamposFicha::mostra(QWidget* campo, bool visivel)
{
    campo->setVisible(visivel);
    // The label is a separate widget, found by its buddy anywhere in the window. The box must
    // therefore already sit in its dialog, or the label is not reached and stays as it was.
    if (QWidget* janela = campo->window())
        for (QLabel* l : janela->findChildren<QLabel*>())
            // A look-up's label names its code box, inside the look-up.
            if (l->buddy() && (l->buddy() == campo || campo->isAncestorOf(l->buddy())))
                l->setVisible(visivel);
}

void CamposFicha::mostraOpcionais(
    const TDMBase& dm, const NovaFicha::Contexto& ctx, const Variantes& variantes, const CaixasFicha& o)
{
    // The boxes handled here are dereferenced without a check, so the dialog must have filled
    // their pointers in `o` before the call.
    mostra(o.ckIgnorarPeriodicidade, dm.sessao().Direitos.Verif_PermiteIgnorarPeriodicidade);
    const bool convenio = ctx.faturamentoPorConvenio;
    mostra(o.cbConvenio, convenio);
    mostra(o.edGuia, convenio);
    mostra(o.bbConvenios, convenio);
    mostra(o.ckCortesia, convenio || variantes.ativa(V::D) || variantes.ativa(V::H));
}

bool CamposFicha::travaCoordenador(
    const Variantes& variantes, const NovaFicha::Contexto& ctx, const CaixasFicha& o, const QVariant& dadoAvulso)
{
    if (!variantes.ativa(V::L) && !variantes.ativa(V::M))
        return false;
    // Hidden before the supervisor test, so in these variants the supervisor loses this box too,
    // though the coordinator stays open to change.
    mostra(o.edResponsavel, false);
    if (ctx.supervisor)
        return false;
    bool avulso = false;
    if (ctx.clienteSemContrato) {
        // Every doctor already in the list moves down one: the one at index 0 is now at 1. An
        // insertion alone keeps the former doctor selected, hence the explicit setCurrentIndex.
        o.cbMedicoCoordenador->insertItem(0, QStringLiteral("AVULSO (não coordenado) "), dadoAvulso);
        o.cbMedicoCoordenador->setCurrentIndex(0);
        avulso = true;
    }
    // Also reached for a client with a contract: the box then freezes on whatever is selected, and
    // the result is false.
    o.cbMedicoCoordenador->setEnabled(false);
    return avulso;
}

QString CamposFicha::aplicaCoordenador(TDMBase& dm, int idCliente)
{
    // Cleared before the search, so that an error message or a thrown read leaves no coordinator
    // from the previous client behind.
    dm.MCPadrao_MedicoCoordenador_ID = 0;
    dm.MCPadrao_MedicoCoordenador_Nome.clear();
    const MedicoCoordenador::Resposta r
        = MedicoCoordenador::configura(dm.dbTolvane(), dm.parametros().usuario.MEDICO_COORDENADOR(), idCliente);
    if (!r.ok())
        return r.erro;
    dm.MCPadrao_MedicoCoordenador_ID = r.idMedico;
    dm.MCPadrao_MedicoCoordenador_Nome = r.nome;
    return QString();
}

void CamposFicha::ligaConvenios(QPushButton* botao, TDMBase& dm, QWidget* dono, std::function<void()> recarrega)
{
    // The right is read at each click, not when the button is wired. With `dono` as context, the
    // connection ends when the dialog is destroyed; a denied click does not run `recarrega`.
    QObject::connect(botao, &QPushButton::clicked, dono, [&dm, dono, recarrega] {
        if (!dm.sessao().Direitos.VerifConvenios) {
            Dialogos::erro(QStringLiteral("Acesso negado"));
            return;
        }
        Telas::abre(QStringLiteral("TfrmConvenioCad"), dono);
        recarrega();
    });
}
