/*
 * Computes the next periodic date from an Entrada, without reading the database or the clock.
 * calcula picks one of three variants, and each applies the shared periodicity rules in its own
 * order, so the order of the tests decides which rule wins. regraComum maps a periodicity code to
 * a date and its text, falling back to the age rule. The editor uses two more functions around
 * calcula: editorRecalcula tells whether to compute at all, and editorBase gives the date to count
 * from.
 */
#include "medical_record/ProximoPeriodico.h"

#include "core/GeralDatas.h"
#include "medical_record/TiposFicha.h"

#include <QStringList>

namespace ProximoPeriodico {

namespace {

// A date with the periodicity text that explains it, before a variant decides whether the text is
// shown.
struct Passo {
    QDate data;
    QString texto;
};

QDate somaMeses(const QDate& d, int meses)
{
    // Whole years go through the year function and the rest through the month function: 24 months
    // become 2 years, while 6 stay 6 months.
    return meses % 12 == 0 ? Geral::SomaAno(d, meses / 12) : Geral::SomaMes(d, meses);
}

Passo porIdade(const Entrada& e)
{
    // The age is taken on the exam date, while the months are added to the base date. Ages 18 and
    // 45 are both inside the two-year band: 17 gives 12 months, 18 to 45 give 24, and 46 gives 12.
    const int idade = Geral::CalculaIdadeAnos(e.dataExame, e.nascimento);
    const bool anual = idade < 18 || idade > 45;
    return { somaMeses(e.base, anual ? 12 : 24),
        QStringLiteral("POR FAIXA ETÁRIA: %1 anos = %2").arg(idade).arg(anual ? "ANUAL" : "BIANUAL") };
}

// The common rule: "A", "S", "T", "B", anything else by age.
Passo regraComum(const Entrada& e, const QString& codigo)
{
    const QString c = codigo.trimmed();
    if (c == QLatin1String("A"))
        return { somaMeses(e.base, 12), QStringLiteral("ANUAL") };
    if (c == QLatin1String("S"))
        return { somaMeses(e.base, 6), QStringLiteral("SEMESTRAL") };
    if (c == QLatin1String("T"))
        return { somaMeses(e.base, 3), QStringLiteral("TRIMESTRAL") };
    if (c == QLatin1String("B"))
        return { somaMeses(e.base, 24), QStringLiteral("BIANUAL") };
    // An empty code or "P" also ends here, so a group with a blank periodicity is dated by age.
    return porIdade(e);
}

// The editor's default periodicity: null means "A"; a value outside the
// table gives no date.
std::optional<Passo> regraPadrao(const Entrada& e)
{
    const QString c = e.periodicidadePadrao.trimmed();
    if (c.isEmpty() || c == QLatin1String("A"))
        return Passo { somaMeses(e.base, 12), QStringLiteral("ANUAL") };
    // "P" must be let through here: regraComum has no case for it and so applies the age rule.
    // Other codes stop at this filter instead of falling into that rule.
    if (c == QLatin1String("S") || c == QLatin1String("T") || c == QLatin1String("B") || c == QLatin1String("P"))
        return regraComum(e, c);
    return std::nullopt;
}

Resultado comTexto(const Passo& p)
{
    return { p.data, p.texto, true };
}

Resultado dialogo(const Entrada& e)
{
    // The missing group is tested first, so it gives 12 months whatever the exam type is.
    if (!e.periodicidadeGrupo)
        return { somaMeses(e.base, 12), std::nullopt, true };
    if (e.tipoExame.trimmed() == TiposFicha::kDemissional)
        return { QDate(), std::nullopt, true };
    if (e.clienteSemContrato)
        return { somaMeses(e.base, 12), std::nullopt, false };
    return comTexto(regraComum(e, *e.periodicidadeGrupo));
}

Resultado editor(const Entrada& e)
{
    Resultado r;
    // The exam type and the client's contract count only when there is a group; without one the
    // default periodicity alone decides.
    if (e.periodicidadeGrupo) {
        if (e.tipoExame.trimmed() == TiposFicha::kDemissional)
            r = { QDate(), std::nullopt, true };
        else if (e.clienteSemContrato)
            r = { somaMeses(e.base, 12), std::nullopt, false };
        else
            r = comTexto(regraComum(e, *e.periodicidadeGrupo));
    } else if (const auto p = regraPadrao(e)) {
        r = comTexto(*p);
    } else {
        r = { QDate(), std::nullopt, true };
    }
    // The overrides run after the branches above and replace their date, even an empty one. They
    // count from the exam date, not the base, and keep textoVisivel, so a text hidden for a client
    // without contract stays hidden.
    if (e.varianteH && e.temExame003)
        r = { somaMeses(e.dataExame, 12), QStringLiteral("ANUAL"), r.textoVisivel };
    if (!e.manterPeriodicidadePCMSO && e.admissaoComAudiometria)
        r = { somaMeses(e.dataExame, 12), QStringLiteral("ANUAL"), r.textoVisivel };
    return r;
}

Resultado lote(const Entrada& e)
{
    // Comes before the group test, so an employee without a group still gets a date here.
    if (e.admissaoComAudiometria)
        return { somaMeses(e.dataExame, 12), std::nullopt, true };
    if (!e.periodicidadeGrupo)
        return { QDate(), std::nullopt, true };
    // Only the date is kept, as this variant returns no text.
    QDate d = regraComum(e, *e.periodicidadeGrupo).data;
    if (e.varianteH && e.temExame003)
        d = somaMeses(e.dataExame, 12);
    return { d, std::nullopt, true };
}

} // namespace

Resultado calcula(Variante v, const Entrada& e)
{
    // An invalid base ends the calculation here, before the overrides that count from dataExame
    // could supply a date.
    if (!e.base.isValid() && v != Variante::Lote)
        return { QDate(), std::nullopt, true };
    switch (v) {
    case Variante::Dialogo:
        return dialogo(e);
    case Variante::Editor:
        return editor(e);
    case Variante::Lote:
        if (!e.base.isValid())
            return { QDate(), std::nullopt, true };
        return lote(e);
    }
    // Reached only by a value outside the enumeration; the default result has no date.
    return {};
}

bool editorRecalcula(const EstadoEditor& e)
{
    // One true condition is enough. A return date equal to the conclusion date is recomputed,
    // while a different one is kept unless another condition holds.
    return !e.dataRetorno.isValid() || e.inclusao || e.dataConclusao == e.dataRetorno || e.admissional
        || (e.varianteB && e.dataConclusao.isValid());
}

QDate editorBase(bool aptoOuInapto, const QDate& dataConclusao, const QDate& dataExame, const QDate& hoje)
{
    if (!aptoOuInapto)
        return dataExame;
    return dataConclusao.isValid() ? dataConclusao : hoje;
}

const QStringList& textoDica()
{
    // Built once on the first call, so the returned reference stays valid for later callers.
    static const QStringList linhas = {
        QStringLiteral("O Cálculo da \"Validade do Aso\", só é processado quando está sendo"),
        QStringLiteral("feita uma INCLUSÃO, ou se o campo \"Próximo Periódico\" estiver em branco. Isso acontece"),
        QStringLiteral("para efeito de se manter o cálculo quando da inclusão da ficha médica."),
        QString(),
        QStringLiteral("Assim sendo, caso o PCMSO esteja correto e por algum motivo este tenha sido alterado"),
        QStringLiteral("após a inclusão da ficha médica, e se necessite refazer o cálculo, basta limpar o campo"),
        QStringLiteral("\"Próximo Periódico\", colocar o cursor no campo \"Conclusão\", e então gravar o registro."),
        QStringLiteral("Assim sendo, o cálculo será refeito."),
        QString(),
        QStringLiteral("Por padrão, quando se tratar de exame ADMISSIONAL e o exame complementar AUDIOMETRIA"),
        QStringLiteral("(Código: AUD) tenha sido lançado na ficha médica, através do PCMSO ou manualmente,"),
        QStringLiteral("o sistema calculará retorno de 12 meses. Para manter esta situação calculada com base"),
        QStringLiteral("no PCMSO, torna-se necessário configurar em \"Parâmetros do Sistema\" o recurso para"),
        QStringLiteral("se manter o cálculo pelo PCMSO."),
        QString(),
        QStringLiteral("Se for INCLUSÃO/ADMISSIONAL/AUDIOMETRIA/ a configuração é mostrada,"),
        QStringLiteral("caso contrário ela não aparece."),
    };
    return linhas;
}

} // namespace ProximoPeriodico
