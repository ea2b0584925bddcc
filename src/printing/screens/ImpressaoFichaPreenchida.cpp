/*
 * Builds the data a filled record form is printed from: two tables and a set of variables and
 * images. The sheets become rows of frdsFicha, while the agents go to frdsRiscos once per group,
 * and the two share the IdEscopo column. The variables start as those of the blank form and are
 * then completed with the screen's choices.
 */
#include "printing/screens/ImpressaoFichaPreenchida.h"

#include "platform/report/DataSource.h"
#include "printing/screens/FormulariosTelas.h"

#include <QSet>

namespace ImpressaoFichaPreenchida {

namespace F = FormulariosAvulsos;
namespace FP = FichaPreenchida;
namespace S = SelecaoEmpregados;

zk::report::ReportData dados(const F::Clinica& clinica, const QVector<FP::Folha>& folhas, const Cabecalho& cab)
{
    zk::report::ReportData d;
    // The values appended below follow this column order, so a column added or moved here must be
    // changed there too.
    auto ficha = std::make_shared<zk::report::MemoryTable>(QStringList { QStringLiteral("IdEmpregado"),
        QStringLiteral("Nome"), QStringLiteral("Masculino"), QStringLiteral("Feminino"), QStringLiteral("IdEscopo"),
        QStringLiteral("Funcao"), QStringLiteral("Setor"), QStringLiteral("RG_CTPS"), QStringLiteral("Natural"),
        QStringLiteral("Mae"), QStringLiteral("Data_Nascimento"), QStringLiteral("Idade") });
    auto riscos = std::make_shared<zk::report::MemoryTable>(
        QStringList { QStringLiteral("IdEscopo"), QStringLiteral("DESCRICAO") });
    // Groups whose agents are already listed. Three sheets of group 7 with two agents give three
    // rows in frdsFicha but two in frdsRiscos, not six.
    QSet<int> grupos;
    for (const FP::Folha& f : folhas) {
        const S::Empregado& e = f.empregado.e;
        // A sex other than "M" or "F" leaves both boxes at 0. An invalid birth date becomes an
        // empty text and a null age becomes 0.
        ficha->appendRow(
            { e.idEmpregado, e.nome, e.sexo == QLatin1String("M") ? 1 : 0, e.sexo == QLatin1String("F") ? 1 : 0,
                f.idEscopo, e.nomeFuncao, e.nomeSetor, f.empregado.rgCtps, f.empregado.natural, e.mae,
                e.dataNascimento.isValid() ? e.dataNascimento.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                f.empregado.idade.isNull() ? 0 : f.empregado.idade.toInt() });
        // A group id of 0 or less gets no agent rows. The agents come from the first sheet met for
        // the group; those of later sheets are not read.
        if (f.idEscopo > 0 && !grupos.contains(f.idEscopo)) {
            grupos.insert(f.idEscopo);
            for (const QString& a : f.agentes)
                riscos->appendRow({ f.idEscopo, a });
        }
    }
    d.addDataSet(QStringLiteral("frdsFicha"), ficha);
    d.addDataSet(QStringLiteral("frdsRiscos"), riscos);
    auto v = F::variaveisFichaBranco(clinica, F::ModeloFicha::Grafica);
    v.insert(QStringLiteral("Cliente"), cab.cliente);
    v.insert(QStringLiteral("Tipo_Exame"), cab.tipoExame);
    v.insert(QStringLiteral("Data_Exame"),
        cab.dataExame.isValid() ? cab.dataExame.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    v.insert(QStringLiteral("MedicoExaminador"), cab.medicoExaminador);
    // With no place chosen the variable is not touched, so anything the blank form set for it
    // stays.
    if (!cab.local.isEmpty())
        v.insert(QStringLiteral("Local"), cab.local);
    FormulariosTelas::defineVariaveis(d, v);
    FormulariosTelas::defineImagens(d, F::imagens(clinica, F::Formulario::FichaPadrao));
    return d;
}

} // namespace ImpressaoFichaPreenchida
