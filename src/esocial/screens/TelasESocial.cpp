/*
 * Connects the eSocial screens and operations to the rest of the program through registries:
 * screens are opened by key, services are found by name and signature. registraTelasESocial fills
 * them and has to run before those keys or services are used; the lambdas it leaves there do the
 * work later, on each call. Both S-2240 launch services end in lancaEventosS2240, which reports
 * the outcome to the operator and passes the employees left without an agent to the adjustments
 * dialog. Errors meant for the log go through registraErroESocial.
 */
#include "esocial/screens/TelasESocial.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/RegistroServicos.h"
#include "core/screens/Alerta.h"
#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesESocial.h"
#include "esocial/GeraS2240.h"
#include "esocial/PainelESocial.h"
#include "esocial/ServicosESocial.h"
#include "esocial/screens/CatCad.h"
#include "esocial/screens/ES1_S2240_EPIs.h"
#include "esocial/screens/EsocialS2240Atualizacao.h"
#include "esocial/screens/MensagemAjustes.h"
#include "esocial/screens/RespRegAmb.h"
#include "esocial/screens/TabelasESocial.h"
#include "esocial/screens/eSocialMens.h"
#include "esocial/screens/eSocialPainel.h"
#include "medical_record/BaixaFichas.h"

#include "core/Dialogos.h"
#include "core/screens/ErroHandler.h"
#include "core/screens/chaves/ChavesESocial.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {
// Set on the dialog's title label, so it also heads the printed report.
const QString kTituloSemEventos = QStringLiteral("Empregados que não tiverem o Evento S-2240 gerado.");

// The employees whose event failed: shown, and written to the error log.
void mostraFalhas(const QVector<eSocial::EmpregadoComFalha>& falhas)
{
    if (falhas.isEmpty())
        return;
    QStringList linhas { QStringLiteral(
        "Geração do evento S-2240 gerou erro para os empregados abaixo (os demais foram gerados):") };
    // Two texts grow from the same heading: the operator sees one line per employee, while the log
    // also gets the technical detail when there is one.
    QStringList log = linhas;
    for (const auto& f : falhas) {
        // Name and cause go in one arg() call, so a "%3" inside a name is not taken for a
        // placeholder. Id 12, name N and cause C give "12 - N: C".
        linhas << QStringLiteral("%1 - %2: %3").arg(f.idEmpregado).arg(f.nome, f.causa);
        log << linhas.back();
        if (!f.detalhe.isEmpty())
            log << f.detalhe;
    }
    // Logged before the message is shown, so the entry does not wait for the operator to close it.
    registraErroESocial(
        QStringLiteral("frmeSocial"), QStringLiteral("GeraS2240"), QStringLiteral("zk::DbError"), log.join(u'\n'));
    Dialogos::mensagem(QStringLiteral("Erro"), linhas.join(u'\n'), Dialogos::Icone::Erro);
}

// The initial run, with the employees whose event failed and the list of
// employees left without an agent in the adjustments dialog.
void lancaEventosS2240(zk::data::Connection& c, int idCliente, const QString& tipo, const eSocial::ContextoS2240& ctx)
{
    const eSocial::ResultadoS2240 r = eSocial::LancaEventosS2240(c, idCliente, tipo, ctx, Geral::progressoDaEspera());
    // The cause of a failed run goes to the log only; what the operator reads comes from the
    // notices and the list of failures below.
    if (!r.causa.isEmpty())
        registraErroESocial(QStringLiteral("frmeSocial"), QStringLiteral("GeraS2240"), QStringLiteral("zk::Error"),
            QStringLiteral("Geração do evento S-2240 gerou erro !!!\n") + r.causa);
    for (const eSocial::AvisoS2240& a : r.avisos)
        Dialogos::mensagem(a.erro ? QStringLiteral("Erro") : QStringLiteral("Atenção"), a.texto,
            a.erro ? Dialogos::Icone::Erro : Dialogos::Icone::Informacao);
    mostraFalhas(r.falhas);
    if (r.semAgentes.isEmpty())
        return;
    Telas::Abertura a;
    // Holds r by reference, and r lives only until this function returns, so the callback must not
    // be kept for later use.
    a.prepara = [&r](QWidget* w) {
        // If another kind of widget is ever registered under this name, the cast gives null and
        // nothing is filled in.
        if (auto* d = qobject_cast<TfrmMensagemAjustes*>(w)) {
            d->lTituloManut->setText(kTituloSemEventos);
            d->defineEmpregados(r.semAgentes);
        }
    };
    // The text key must equal the one used in registraTelasESocial; rename both together.
    Telas::abre(QStringLiteral("TfrmMensagemAjustes"), QApplication::activeWindow(), a);
}
} // namespace

void registraTelasESocial()
{
    Telas::registra(Chaves::AlertaProcedimento, [](QWidget* parent, const Chaves::AlertaESocial& a) -> QWidget* {
        return new TfrmeSocialMens(parent, a.titulo, a.mensagem);
    });
    // The dialog keeps a reference to the data module's connection, so without a data module no
    // dialog is made and the factory returns null.
    Telas::registra(QStringLiteral("TfrmMensagemAjustes"), [](QWidget* parent) -> QWidget* {
        TDMBase* dm = TDMBase::instancia();
        return dm ? new TfrmMensagemAjustes(dm->dbTolvane(), parent) : nullptr;
    });
    Telas::registraTela<TfrmRespRegAmb>(Chaves::ResponsaveisRegAmb);
    Telas::registraTela<TfrmEsocialS2240Atualizacao>(Chaves::AtualizacaoS2240);
    Telas::registra(QStringLiteral("TfrmES1_S2240_EPIs"), Telas::fabricaComDM<TfrmES1_S2240_EPIs>());
    Telas::registra(
        Chaves::EPILancamentoESOCIAL, [](QWidget* parent) -> QWidget* { return new TfrmEPILancamentoESOCIAL(parent); });
    // Routes Geral::AlertaeSocial, which the "Motivos" action calls, to the alert screen
    // registered above. The false returned is fixed and says nothing of what the operator did.
    Geral::instalaApresentadorAlertaeSocial([](const QString& titulo, const QString& mensagem) {
        Telas::abre(Chaves::AlertaProcedimento, { titulo, mensagem }, QApplication::activeWindow());
        return false;
    });
    registraPainelESocial();
    Telas::registra(Chaves::FormularioCAT, [](QWidget* parent, const Chaves::CAT& cat) -> QWidget* {
        TDMBase* dm = TDMBase::instancia();
        if (!dm)
            return nullptr;
        auto* f = new TfrmCatCad(*dm, parent);
        // An empty title leaves the one the form gave itself.
        if (!cat.titulo.isEmpty())
            f->setWindowTitle(cat.titulo);
        // The form gets its record here, after construction and before it is handed back to the
        // opener.
        f->inicia(cat.cabecalho, cat.idCodigo, cat.linhaEmpregado);
        return f;
    });
    TabelasESocial::registra();
    // A failed build of the record save: its cause to the error log (the
    // record save shows its own short text).
    eSocial::registraServicos([](const QString& unit, const QString& texto, const QString& detalhe) {
        // The detail follows the text on a new line; without detail the text goes alone, with no
        // trailing line break.
        registraErroESocial(QStringLiteral("frmeSocial"), unit, QStringLiteral("zk::Error"),
            detalhe.isEmpty() ? texto : texto + u'\n' + detalhe);
    });
    // The signature in the angle brackets is part of the agreement with the callers: change it
    // here and the places that ask for this service must follow.
    Servicos::registra<bool(zk::data::Connection&, int)>(
        eSocial::kServicoChecaRespRegAmb, [](zk::data::Connection& c, int idCliente) {
            // The context is built on each call, so a change of client or environment between two
            // calls is taken into account.
            const eSocial::ContextoS2240 ctx = eSocial::contextoDoCliente(c, idCliente, eSocial::ambienteDoOperador());
            // Called without the last argument: the caller gets the verdict, not the start date.
            return eSocial::ChecaRespRegAmb_DtIniCondicoes(c, ctx.anoBase, ctx.inicioObrigacoes, QDate::currentDate());
        });
    // The panel's record-closing button: the medical record's automatic closing.
    Servicos::registra<void(zk::data::Connection&, int, const QDate&, const QDate&)>(
        eSocial::kServicoBaixaAutomaticaFichas,
        [](zk::data::Connection& c, int idCliente, const QDate& inicial, const QDate& final) {
            Geral::BaixaAutomaticaFichas(c, idCliente, inicial, final, Geral::progressoDaEspera());
        });
    Servicos::registra<void(zk::data::Connection&, int, const QString&)>(
        eSocial::kServicoLancaEventosS2240, [](zk::data::Connection& c, int idCliente, const QString& tipo) {
            lancaEventosS2240(
                c, idCliente, tipo, eSocial::contextoDoCliente(c, idCliente, eSocial::ambienteDoOperador()));
        });
    Servicos::registra<void(zk::data::Connection&, int, const QString&, const QDate&)>(
        eSocial::kServicoLancaEventosS2240Painel,
        [](zk::data::Connection& c, int idCliente, const QString& tipo, const QDate& dataPainel) {
            eSocial::ContextoS2240 ctx = eSocial::contextoDoCliente(c, idCliente, eSocial::ambienteDoOperador());
            // A valid panel date replaces the one in the context; an invalid one leaves the
            // context as contextoDoCliente built it.
            if (dataPainel.isValid())
                ctx.dataPainel = dataPainel;
            lancaEventosS2240(c, idCliente, tipo, ctx);
        });
}

// Builds one error block from the given texts and writes it to the error file. `classe` is just a
// label chosen by the caller, such as "zk::DbError"; no exception object is needed.
void registraErroESocial(const QString& formulario, const QString& unit, const QString& classe, const QString& texto)
{
    Geral::DadosErro d;
    // Errors can also be logged before a data module exists; company and user then keep their
    // initial values.
    if (TDMBase* dm = TDMBase::instancia()) {
        d.empresa = dm->sessao().RazaoSocialEmpresa;
        d.usuario = dm->sessao().IdUsuarioNome;
    }
    d.data = QDateTime::currentDateTime();
    d.formulario = formulario;
    d.unit = unit;
    d.classe = classe;
    d.mensagem = texto;
    const QString arquivo = Geral::ArquivoErros();
    // Creates the missing folders of the path, since writing a file does not create them; for
    // "logs/erros.txt" that is "logs". An existing folder is no error.
    QDir().mkpath(QFileInfo(arquivo).path());
    Geral::GravaBlocoErro(arquivo, Geral::BlocoErro(d));
}
