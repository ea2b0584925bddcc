/*
 * Loads what the print selection shows, decides whether its ASO is refused, and stores two of the
 * choices made there. carregaDadosSelecao runs its reads one after another and fills a
 * DadosSelecao; asoRecusado later works on that same struct, so it judges by the parameters as
 * they stood at load time. lembraPsicologo stores an id as text under the module and question that
 * the next load reads back.
 */
#include "printing/ConfGravacao.h"

#include "core/GeralDominio.h"
#include "core/TabelaParametros.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"

#include <QSqlRecord>

namespace ImpressaoFicha {

namespace Sql = zk::data::Sql;

QString exameOcupacionalPadrao(const QString& referencia, const QString& tipoExame)
{
    if (!referencia.trimmed().isEmpty())
        return referencia.trimmed();
    static const char* palavras[]
        = { "ADMISSIONAL", "PERIODICO", "MUDANÇA DE RISCOS OCUPACIONAIS", "RETORNO AO TRABALHO", "DEMISSIONAL" };
    const QString t = tipoExame.trimmed();
    // The size test comes first, so at(0) is not reached on an empty string. "3" picks index 3,
    // RETORNO AO TRABALHO; "5" and "12" fall through to the empty result.
    if (t.size() == 1 && t.at(0) >= QLatin1Char('0') && t.at(0) <= QLatin1Char('4'))
        return QString::fromUtf8(palavras[t.at(0).unicode() - '0']);
    return {};
}

DadosSelecao carregaDadosSelecao(zk::data::Connection& c, int idEmpresa, int idFicha)
{
    DadosSelecao d;
    d.emailClinica = Sql::value(c, QStringLiteral("SELECT FIRST 1 E_MAIL FROM CLINICA WHERE ID_EMPRESA = :E"),
        { { QStringLiteral("E"), idEmpresa } })
                         .toString()
                         .trimmed();
    // Without a parameters row the struct's defaults stand, and mostrarAptoInaptoAso at 0 means
    // that asoRecusado refuses nothing.
    if (const ParametrosGerais g = ParametrosGerais::le(c); g.existe()) {
        d.audiometro = g.AUDIOMETRO_UTILIZADO().trimmed();
        d.dataCalibracao = g.DATA_CALIBRACAO().date();
        d.emitirAsoQualquerForma = g.EMITIR_ASO_QUALQUER_FORMA();
        d.mostrarAptoInaptoAso = g.MOSTRAR_APTO_INAPTO_ASO();
    }
    const auto f = Sql::rows(c,
        QStringLiteral("SELECT EXAME_OCUPACIONAL_REFERENCIA, TIPO_EXAME FROM FICHA_MEDICA WHERE ID_FICHA = :F"),
        { { QStringLiteral("F"), idFicha } });
    // A record that is not found leaves the exam empty instead of failing.
    if (!f.empty())
        d.exameOcupacional = exameOcupacionalPadrao(f.front().value(0).toString(), f.front().value(1).toString());
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT ID_MEDICO, NOME, RESPREG_DSCOC, RESPREG_NROC FROM MEDICO "
                            "WHERE COALESCE(INATIVO, 0) <> 1 AND TIPO = 'C' ORDER BY NOME"))) {
        Psicologo p;
        p.id = r.value(0).toInt();
        p.nome = r.value(1).toString().trimmed();
        p.nomeComConselho = p.nome;
        const QString conselho = r.value(2).toString().trimmed();
        if (!conselho.isEmpty())
            p.nomeComConselho
                += QStringLiteral("   ") + conselho + QStringLiteral(": ") + r.value(3).toString().trimmed();
        d.psicologos.push_back(p);
    }
    const QString lembrado = Sql::value(c,
        QStringLiteral("SELECT FIRST 1 OPCAO FROM MEMORIZADOR WHERE MODULO = :M AND QUESTAO = :Q ORDER BY ID_CODIGO"),
        { { QStringLiteral("M"), kModuloMemorizador }, { QStringLiteral("Q"), kQuestaoPsicologo } })
                                 .toString()
                                 .trimmed();
    bool ok = false;
    // No stored row, or text that is not a number, ends as 0. The id is not looked up in
    // psicologos, so the dialog must expect one that the list lacks.
    const int id = lembrado.toInt(&ok);
    d.psicologoLembrado = ok ? id : 0;
    return d;
}

bool asoRecusado(const DadosSelecao& d, bool asoMarcado, const QString& situacao)
{
    if (d.emitirAsoQualquerForma == 1 || d.mostrarAptoInaptoAso <= 0 || !asoMarcado)
        return false;
    const QString s = situacao.trimmed();
    // The match is exact after trimming: " A " passes, while "a" and an empty situation are
    // refused.
    return s != QLatin1String("A") && s != QLatin1String("I");
}

void gravaExameReferencia(zk::data::Connection& c, int idFicha, const QString& texto)
{
    if (!Geral::Grava_Exame_Ocupacional_Referencia(c, idFicha, texto))
        throw zk::Error(QStringLiteral("Ficha médica não encontrada."));
}

void lembraPsicologo(zk::data::Connection& c, int idPsicologo)
{
    Geral::Grava_memorizador_prog(c, kModuloMemorizador, kQuestaoPsicologo, QString::number(idPsicologo));
}

} // namespace ImpressaoFicha
