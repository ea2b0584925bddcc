/*
 * Gathers the database rows behind one printout into a Contexto, which the layout routines and
 * print handlers then read. carrega starts with the record; ids found in that row, and in the rows
 * it leads to, select the employee, client, physicians and partner, so the order of its reads
 * matters. Rows are kept as Linha maps with column names in capitals, read through texto, inteiro
 * and data. Apart from this, valoresEditor turns the editor's map of named values into a typed
 * struct without touching the database.
 */
#include "printing/ContextoImpressao.h"

#include "core/GeralLookups.h"
#include "core/GeralPCMSO.h"
#include "core/GeralSistema.h"
#include "core/RegistryPesquisa.h"
#include "core/TabelaParametros.h"
#include "medical_record/Audiometria.h"
#include "pcmso/ExamesGrupo.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "registry/clients/CoordenadorPCMSO.h"

#include <QSqlField>
#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace ImpressaoFicha {

// A missing column yields an invalid QVariant, which counts as null, so a misspelt name reads as
// blank without any error. Names must be given in capitals, as paraLinha stores them.
QString texto(const Linha& l, const QString& coluna)
{
    const QVariant v = l.value(coluna);
    return v.isNull() ? QString() : v.toString().trimmed();
}

int inteiro(const Linha& l, const QString& coluna)
{
    // Null, a missing column and text that is not a number all become 0, so 0 cannot be told from
    // unset; the ids below are therefore tested with > 0.
    const QVariant v = l.value(coluna);
    return v.isNull() ? 0 : v.toInt();
}

QDate data(const Linha& l, const QString& coluna)
{
    const QVariant v = l.value(coluna);
    if (v.isNull())
        return {};
    return v.toDate();
}

namespace {

// Two columns of the same name in one statement would collapse into the later one, so joined
// statements need aliases before they go through here.
Linha paraLinha(const QSqlRecord& r)
{
    Linha l;
    for (int i = 0; i < r.count(); ++i)
        l.insert(r.fieldName(i).toUpper(), r.value(i));
    return l;
}

// The first row of the statement, or an empty row.
Linha primeira(zk::data::Connection& c, const QString& sql, const zk::data::Params& p)
{
    const auto rs = Sql::rows(c, sql, p);
    return rs.empty() ? Linha() : paraLinha(rs.front());
}

QString textoDe(const QSqlRecord& r, const char* campo)
{
    const QVariant v = r.value(QString::fromLatin1(campo));
    return v.isNull() ? QString() : v.toString().trimmed();
}

} // namespace

QString tipoExameCodigo(const Contexto& ctx)
{
    return texto(ctx.ficha, QStringLiteral("TIPO_EXAME")).trimmed();
}

// A key that is absent leaves the default of ValoresEditor, so the caller may pass just the values
// it has. A key that is present overwrites the default even when its value is null, which gives
// empty text, false or 0.
ValoresEditor valoresEditor(const QVariantMap& v)
{
    ValoresEditor e;
    const auto txt = [&](const char* n, QString& alvo) {
        if (v.contains(QLatin1String(n)))
            alvo = v.value(QLatin1String(n)).toString();
    };
    const auto flag = [&](const char* n, bool& alvo) {
        if (v.contains(QLatin1String(n)))
            alvo = v.value(QLatin1String(n)).toBool();
    };
    txt("pTipoExameFicha", e.tipoExameFicha);
    txt("rgApto", e.situacao);
    txt("cbMedicoAtual", e.medicoAtual);
    txt("lPeriodicidade", e.periodicidade);
    txt("ExamesEmDia", e.examesEmDia);
    txt("DadosQRCode", e.dadosQRCode);
    txt("edteMailContato", e.emailContato);
    txt("MensagemEquilibrio", e.mensagemEquilibrio);
    txt("MensagemMaquinasMoveis", e.mensagemMaquinasMoveis);
    txt("MensagemAptoTrabIndAlim", e.mensagemAptoTrabIndAlim);
    txt("cbMedCoordAvulso", e.medCoordAvulso);
    txt("PeriodoDeclaracao", e.periodoDeclaracao);
    txt("NomePsicologoAvaliacao", e.nomePsicologo);
    flag("cgPNE", e.pne);
    flag("PCMSO_VENCIDO", e.pcmsoVencido);
    flag("cgImprimirAptoASO", e.imprimirApto);
    flag("cgMedCoordenadorAsoAvulso", e.coordenadorAvulso);
    flag("cgHomologacaoParceria", e.homologacaoParceria);
    if (v.contains(QStringLiteral("edtParceiraHomologacao")))
        e.idParceiraHomologacao = v.value(QStringLiteral("edtParceiraHomologacao")).toInt();
    if (v.contains(QStringLiteral("rgMostrar")))
        e.mensagemAltura = v.value(QStringLiteral("rgMostrar")).toInt();
    if (v.contains(QStringLiteral("Numero_Aso")))
        e.numeroAso = v.value(QStringLiteral("Numero_Aso")).toInt();
    if (v.contains(QStringLiteral("Mensagens")))
        e.mensagens = v.value(QStringLiteral("Mensagens")).toStringList();
    flag("EmitirAso3Vias", e.emitirAso3Vias);
    flag("ClienteTemPCMSO", e.clienteTemPCMSO);
    flag("Aso4Vias", e.aso4Vias);
    flag("ImprimirAsoEspecifico", e.imprimirAsoEspecifico);
    flag("DataExame_naomostrar", e.dataExameNaoMostrar);
    flag("DataProxPeriodico_naomostrar", e.dataProxPeriodicoNaoMostrar);
    flag("LocaData_naomostrar", e.localDataNaoMostrar);
    flag("Gerar_Eventos_Esocial", e.gerarEventosESocial);
    return e;
}

Clinica leClinica(zk::data::Connection& c, int idEmpresa)
{
    Clinica k;
    k.linha = primeira(c, QStringLiteral("SELECT * FROM CLINICA WHERE ID_EMPRESA = :E"), { { "E", idEmpresa } });
    k.cidade = Geral::RetornaNomeCidade(
        c, inteiro(k.linha, QStringLiteral("CIDADE")), texto(k.linha, QStringLiteral("ESTADO")));
    return k;
}

// Replaces just the clinic row and city used for the heading; ctx.clinica and ctx.cidadeClinica
// stay as carrega read them. Calling it again with another company therefore changes the heading
// without changing the record's own clinic.
void releCabecalhoClinica(zk::data::Connection& c, Contexto& ctx, int idEmpresa)
{
    Clinica k = leClinica(c, idEmpresa);
    ctx.clinicaCabecalho = std::move(k.linha);
    ctx.cidadeClinicaCabecalho = std::move(k.cidade);
}

Contexto carrega(zk::data::Connection& c, int idFicha, int idEmpresa, int idUsuario)
{
    Contexto ctx;
    ctx.idFicha = idFicha;
    ctx.idEmpresa = idEmpresa;
    ctx.idUsuario = idUsuario;
    ctx.ficha = primeira(c, QStringLiteral("SELECT * FROM FICHA_MEDICA WHERE ID_FICHA = :F"), { { "F", idFicha } });
    // This is the one row that must exist. The later single-row reads leave an empty Linha when
    // nothing is found, and its columns then read as blank text and 0.
    if (ctx.ficha.isEmpty())
        throw zk::Error(QStringLiteral("Ficha médica não encontrada."));
    const int idCliente = inteiro(ctx.ficha, QStringLiteral("ID_CLIENTE"));
    const int idEmpregado = inteiro(ctx.ficha, QStringLiteral("ID_EMPREGADO"));
    // CODIGO is looked up together with the client, as are the codes of function and sector. Those
    // two codes come from the employee row, so this read must precede theirs, and they show the
    // employee's present function and sector rather than any kept in the record.
    ctx.empregado = primeira(c, QStringLiteral("SELECT * FROM EMPREGADO WHERE ID_CLIENTE = :C AND CODIGO = :E"),
        { { "C", idCliente }, { "E", idEmpregado } });
    ctx.funcao = primeira(c, QStringLiteral("SELECT * FROM CLIENTE_FUNCAO WHERE ID_CLIENTE = :C AND CODIGO = :F"),
        { { "C", idCliente }, { "F", inteiro(ctx.empregado, QStringLiteral("CODIGO_FUNCAO")) } });
    ctx.setor = primeira(c, QStringLiteral("SELECT * FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C AND CODIGO = :S"),
        { { "C", idCliente }, { "S", inteiro(ctx.empregado, QStringLiteral("CODIGO_SETOR")) } });
    ctx.cliente = primeira(c, QStringLiteral("SELECT * FROM CLIENTE WHERE ID_CLIENTE = :C"), { { "C", idCliente } });
    ctx.cidadeCliente = Geral::RetornaNomeCidade(
        c, inteiro(ctx.cliente, QStringLiteral("CIDADE")), texto(ctx.cliente, QStringLiteral("ESTADO")));
    const int idAvulso = inteiro(ctx.ficha, QStringLiteral("ID_CLIENTE_AVULSO"));
    if (idAvulso > 0) {
        ctx.clienteAvulso
            = primeira(c, QStringLiteral("SELECT * FROM CLIENTE_AVULSO WHERE ID_CLIENTE = :A"), { { "A", idAvulso } });
        ctx.cidadeClienteAvulso = Geral::RetornaNomeCidade(c, inteiro(ctx.clienteAvulso, QStringLiteral("CIDADE")),
            texto(ctx.clienteAvulso, QStringLiteral("ESTADO")));
    }
    ctx.cidadeClienteEmpregado = Geral::RetornaNomeCidade(c, inteiro(ctx.empregado, QStringLiteral("CIDADE_CLIENTE")),
        texto(ctx.empregado, QStringLiteral("ESTADO_CLIENTE")));
    {
        Clinica k = leClinica(c, idEmpresa);
        ctx.clinica = std::move(k.linha);
        ctx.cidadeClinica = std::move(k.cidade);
    }
    // The parameters must be read before the default city, the fallback for the coordinator and
    // the clinic's logo, which all take columns from them.
    ctx.parametros = ParametrosUsuario::daEmpresa(c, idEmpresa, idUsuario).colunas();
    ctx.parametrosGerais = ParametrosGerais::le(c).colunas();
    releCabecalhoClinica(c, ctx, idEmpresa);
    ctx.cidadeNatural = Geral::RetornaNomeCidade(c, inteiro(ctx.empregado, QStringLiteral("NATURAL_CIDADE")),
        texto(ctx.empregado, QStringLiteral("NATURAL_ESTADO")));
    ctx.cidadePadrao = Geral::RetornaNomeCidade(c, inteiro(ctx.parametros, QStringLiteral("CIDADE_PADRAO")),
        texto(ctx.parametros, QStringLiteral("ESTADO_PADRAO")));
    ctx.enderecoLocal = Geral::GetLocalIP();
    // An id of 0 or less gives an empty row without a query.
    const auto medico = [&](int id) {
        return id > 0 ? primeira(c, QStringLiteral("SELECT * FROM MEDICO WHERE ID_MEDICO = :M"), { { "M", id } })
                      : Linha();
    };
    ctx.examinador = medico(inteiro(ctx.ficha, QStringLiteral("ID_MEDICO_EXAMINADOR")));
    int idCoordenador = inteiro(ctx.ficha, QStringLiteral("ID_MEDICO_COORDENADOR_PCMSO"));
    // A coordinator stored in the record wins: with 7 there, physician 7 is read and the client's
    // setting is not consulted. With null or 0 the choice passes to CoordenadorPCMSO::medico,
    // which gets the client's type and physician and the one in the parameters.
    if (idCoordenador <= 0)
        idCoordenador = CoordenadorPCMSO::medico(texto(ctx.cliente, QStringLiteral("TIPO_MEDICO_COORDENADOR")),
            inteiro(ctx.cliente, QStringLiteral("ID_MEDICO_COORDENADOR")),
            inteiro(ctx.parametros, QStringLiteral("MEDICO_COORDENADOR")));
    ctx.coordenador = medico(idCoordenador);
    const int idParceira = inteiro(ctx.ficha, QStringLiteral("ID_CLIENTE_PARCERIA"));
    if (idParceira > 0) {
        ctx.parceira = primeira(
            c, QStringLiteral("SELECT * FROM CLIENTE_PARCEIRA WHERE ID_CLIENTE = :P"), { { "P", idParceira } });
        ctx.coordenadorParceira = medico(inteiro(ctx.parceira, QStringLiteral("MEDICO_COORDENADOR")));
    }
    if (const int idConvenio = inteiro(ctx.ficha, QStringLiteral("ID_CONVENIO")); idConvenio > 0)
        ctx.convenio
            = primeira(c, QStringLiteral("SELECT * FROM CONVENIOS WHERE ID_CONVENIO = :V"), { { "V", idConvenio } });

    // The company test sits in the join, not in the WHERE, so an exam whose type is unknown to
    // this company is still listed, with null type columns. Table 27 is read through subselects
    // because a join would repeat the exam if a code had several entries there.
    for (const auto& r : Sql::rows(c,
             QStringLiteral("SELECT FE.ID_EXAME, FE.RESULTADO, FE.DATA_RESULTADO, FE.DATA_MARCACAO, T.CODIGO AS TIPO, "
                            "T.DESCRICAO, T.CODIGO_ESOCIAL_TABELA_27, T.NAO_GERAR_EVENTO_ESOCIAL, "
                            "(SELECT FIRST 1 E27.DESCRICAO FROM ES_TABELA_27_PROC_DIAG E27 "
                            " WHERE E27.CODIGO = T.CODIGO_ESOCIAL_TABELA_27 ORDER BY E27.ID_CODIGO) AS DESC27, "
                            "(SELECT COUNT(*) FROM ES_TABELA_27_PROC_DIAG E27 "
                            " WHERE E27.CODIGO = T.CODIGO_ESOCIAL_TABELA_27) AS TEM27 "
                            "FROM FICHA_MEDICA_EXAMES FE LEFT JOIN TIPO_EXAME T "
                            "ON T.CODIGO = FE.ID_EXAME AND T.ID_EMPRESA = :E "
                            "WHERE FE.ID_FICHA = :F ORDER BY T.DESCRICAO, FE.ID_EXAME"),
             { { "E", idEmpresa }, { "F", idFicha } })) {
        ExameFicha e;
        e.codigo = textoDe(r, "ID_EXAME");
        // TIPO is the column the join matches on, so it is null exactly when no type was found.
        e.temTipo = !r.value(QStringLiteral("TIPO")).isNull();
        e.descricao = textoDe(r, "DESCRICAO");
        e.resultado = textoDe(r, "RESULTADO");
        e.dataResultado = r.value(QStringLiteral("DATA_RESULTADO")).toDate();
        e.dataMarcacao = r.value(QStringLiteral("DATA_MARCACAO")).toDate();
        e.codigoTabela27 = textoDe(r, "CODIGO_ESOCIAL_TABELA_27");
        e.naoGerarEventoESocial = r.value(QStringLiteral("NAO_GERAR_EVENTO_ESOCIAL")).toInt();
        e.temTabela27 = r.value(QStringLiteral("TEM27")).toInt() > 0;
        e.descricaoTabela27 = textoDe(r, "DESC27");
        ctx.exames.push_back(e);
    }

    // The text is cut to kInicioTextoLongo characters for sorting, and arg fills both places
    // marked %1. Descriptions that agree up to that length are ordered by ID_AGENTE, which keeps
    // the list stable between printouts. The left join keeps risks whose agent this company does
    // not have.
    for (const auto& r : Sql::rows(c,
             QStringLiteral("SELECT R.ID_AGENTE, R.ID_RISCO, A.ID_RISCO AS RISCO_AGENTE, A.CODIGO_ESOCIAL, A.DESCRICAO "
                            "FROM FICHA_MEDICA_RISCOS R LEFT JOIN AGENTE A "
                            "ON A.ID_AGENTE = R.ID_AGENTE AND A.ID_EMPRESA = :E "
                            "WHERE R.ID_FICHA = :F ORDER BY CAST(SUBSTRING(A.DESCRICAO FROM 1 FOR %1) AS "
                            "VARCHAR(%1) CHARACTER SET WIN1252) COLLATE WIN_PTBR, R.ID_AGENTE")
                 .arg(RegistryPesquisa::kInicioTextoLongo),
             { { "E", idEmpresa }, { "F", idFicha } })) {
        RiscoFicha risco;
        risco.idAgente = r.value(QStringLiteral("ID_AGENTE")).toInt();
        risco.idRisco = textoDe(r, "RISCO_AGENTE");
        // The risk in the agent's own row comes first; the one saved with the record serves when
        // the agent is not found or has none.
        if (risco.idRisco.isEmpty())
            risco.idRisco = textoDe(r, "ID_RISCO");
        risco.codESocial = textoDe(r, "CODIGO_ESOCIAL");
        risco.descAgente = r.value(QStringLiteral("DESCRICAO")).toString();
        ctx.riscos.push_back(risco);
    }
    // By description in the database's Portuguese order.

    for (const auto& r : Sql::rows(c,
             QStringLiteral("SELECT C.ID_CID, (SELECT FIRST 1 D.DESCRICAO FROM CID10 D WHERE D.CODIGO = C.ID_CID) "
                            "AS DESCRICAO FROM FICHA_MEDICA_CID C WHERE C.ID_FICHA = :F"),
             { { "F", idFicha } }))
        ctx.cids.push_back({ textoDe(r, "ID_CID"), textoDe(r, "DESCRICAO") });

    // Without a group, or with a group that has no scope, tiposEscopo stays empty and
    // mostraTipoEscopo then hides its marks.
    if (const auto grupo
        = Geral2::GrupoPCMSOEmpregado(c, idCliente, inteiro(ctx.empregado, QStringLiteral("CODIGO_SETOR")),
            inteiro(ctx.empregado, QStringLiteral("CODIGO_FUNCAO")));
        grupo && grupo->idEscopo > 0)
        for (const ExamesGrupo::Linha& l : ExamesGrupo::linhasDoGrupo(c, grupo->idEscopo))
            ctx.tiposEscopo.insert(l.exame, l.tipos);

    ctx.audiometria
        = Audiometria::resumoDaFicha(c, idCliente, idEmpregado, idFicha, data(ctx.ficha, QStringLiteral("DATA_EXAME")));

    // The images stay as raw bytes here and are decoded in ImagensImpressao::de. This has to
    // follow the choice of the coordinator, since the signature comes from whichever physician was
    // settled on above; an empty row gives empty bytes.
    ctx.logotipoClinica = ctx.parametros.value(QStringLiteral("LOGOTIPO_EMPRESA")).toByteArray();
    ctx.logotipoCliente = ctx.cliente.value(QStringLiteral("LOGO_CLIENTE")).toByteArray();
    ctx.assinaturaExaminador = ctx.examinador.value(QStringLiteral("IMG_ASSINATURA")).toByteArray();
    ctx.assinaturaCoordenador = ctx.coordenador.value(QStringLiteral("IMG_ASSINATURA")).toByteArray();
    return ctx;
}

} // namespace ImpressaoFicha
