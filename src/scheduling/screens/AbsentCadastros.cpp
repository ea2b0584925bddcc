/*
 * Runs the absence registries from one screen class, which takes its table, key, text column and
 * wording from Absenteismo::cadastro(). The constructor describes the registry to RegistryScreen
 * through Parametros and adds the one text field; the base class then calls the overrides here as
 * the user opens, changes, saves or deletes. The subclasses at the end do no more than fix the
 * Tabela.
 */
#include "scheduling/screens/AbsentCadastros.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Formulario.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"

#include <QLineEdit>
#include <QTimer>

namespace P = RegistryPesquisa;
using Absenteismo::Tabela;

namespace {

// Where each registry hands its chosen key, and the right that opens it.
const char* nomeTela(Tabela t)
{
    static const char* const nomes[] = { "TfrmAbsent_Tipos", "TfrmAbsent_Bairros", "TfrmAbsent_Parecer",
        "TfrmAbsent_Medicos", "TfrmAbsent_Emissor" };
    // The enum's value is the index, so the names must stand in the order of Tabela's enumerators.
    return nomes[static_cast<int>(t)];
}

} // namespace

TfrmAbsentCadastro::TfrmAbsentCadastro(TDMBase& dm, Tabela tabela, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
    , m_tabela(tabela)
{
    setObjectName(QString::fromLatin1(nomeTela(tabela)));
    const Absenteismo::Cadastro& k = Absenteismo::cadastro(tabela);
    Parametros p;
    p.titulo = k.titulo;
    p.lista.tabela = k.tabela;
    p.lista.chave = { k.chave };
    p.gerador = k.gerador;
    p.itens = { { QStringLiteral("Código"), k.chave, P::Comparacao::Maiuscula, true },
        { k.rotulo, k.texto, P::Comparacao::Colacao } };
    p.itemInicial = 1;
    p.colunas
        = { { k.chave, QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 }, { k.texto, k.rotulo } };
    p.eliminacao = Eliminacao::Comum;
    p.navegador = true;
    p.duploCliqueAltera = true;
    p.tituloVisualizador = k.titulo;
    p.tituloRelatorio = k.tituloRelatorio;
    // The key's column name is copied into the lambda, which runs long after the constructor.
    // Until a row is chosen m_escolhido stays empty, and that is what saida() reports.
    p.selecao = [this, chave = k.chave](const QVariantMap& l) { m_escolhido = l.value(chave).toInt(); };
    configura(std::move(p));

    Formulario f(binder(), areaManutencao(), conexao(), k.tabela);
    dbeTexto = f.text({ .name = QStringLiteral("dbeDescricao"),
        .column = k.texto,
        .label = k.rotulo,
        .letters = zk::grid::Case::Upper });
    connect(dbeTexto, &QLineEdit::editingFinished, this, &TfrmAbsentCadastro::checaDuplicado);
}

QWidget* TfrmAbsentCadastro::primeiroCampo() const
{
    return dbeTexto;
}

void TfrmAbsentCadastro::aoAlterar()
{
    // The text as it stood before the change; checaDuplicado() passes it on with the new one.
    m_inicial = registro().value(Absenteismo::cadastro(m_tabela).texto).toString();
}

void TfrmAbsentCadastro::checaDuplicado()
{
    // The field also loses focus while the user is just browsing, when there is nothing to check.
    if (!editando())
        return;
    try {
        Absenteismo::validaDuplicado(conexao(), m_tabela, dbeTexto->text(), incluindo(), m_inicial);
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message());
        // The focus is moved once the event loop runs again, since the signal comes in the middle
        // of a focus change that would otherwise win. With dbeTexto as context, the call is
        // dropped if the field is gone by then.
        QTimer::singleShot(0, dbeTexto, [t = dbeTexto] { t->setFocus(); });
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
}

bool TfrmAbsentCadastro::validaGravacao()
{
    // A text of blanks counts as missing. The second function answers with dbeTexto for whatever
    // field a refusal names, as it is the only one on the form.
    return validaPelasRegras(
        [this] {
            if (dbeTexto->text().trimmed().isEmpty())
                throw zk::ValidationError(
                    Absenteismo::cadastro(m_tabela).informe, Absenteismo::cadastro(m_tabela).texto);
        },
        [this](const QString&) { return dbeTexto; });
}

QString TfrmAbsentCadastro::verificaEliminacao()
{
    const Absenteismo::Cadastro& k = Absenteismo::cadastro(m_tabela);
    // No impediment becomes an empty text, which stands for "may be deleted".
    return Absenteismo::impedimentoEliminacao(
        conexao(), m_tabela, registro().value(k.chave).toInt(), registro().value(k.texto).toString())
        .value_or(QString());
}

void TfrmAbsentCadastro::antesDeAbrir()
{
    if (m_tabela != Tabela::Tipos)
        return;
    try {
        Absenteismo::garanteTiposPadrao(conexao());
    } catch (const zk::Error&) {
        // A database that refuses the write: the types come at the next opening.
    }
}

TfrmAbsent_Tipos::TfrmAbsent_Tipos(TDMBase& dm, QWidget* parent)
    : TfrmAbsentCadastro(dm, Tabela::Tipos, parent)
{
}
TfrmAbsent_Bairros::TfrmAbsent_Bairros(TDMBase& dm, QWidget* parent)
    : TfrmAbsentCadastro(dm, Tabela::Bairros, parent)
{
}
TfrmAbsent_Parecer::TfrmAbsent_Parecer(TDMBase& dm, QWidget* parent)
    : TfrmAbsentCadastro(dm, Tabela::Parecer, parent)
{
}
TfrmAbsent_Medicos::TfrmAbsent_Medicos(TDMBase& dm, QWidget* parent)
    : TfrmAbsentCadastro(dm, Tabela::Medicos, parent)
{
}
TfrmAbsent_Emissor::TfrmAbsent_Emissor(TDMBase& dm, QWidget* parent)
    : TfrmAbsentCadastro(dm, Tabela::Emissor, parent)
{
}
