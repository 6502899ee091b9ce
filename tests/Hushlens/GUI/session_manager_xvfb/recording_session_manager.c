/* A session manager of the X session protocol (XSMP) for one client at a time, as a desktop runs one at login.
 *   orvel_recording_session_manager
 * Its first line on the standard output is "listening ADDRESS", the value of SESSION_MANAGER for its clients (its
 * local transports only). Then one line for each thing a client does:
 *   "register ID", "property NAME [VALUE]..." (a number for a CARD8 property), "interact-request",
 *   "save-yourself-done SUCCESS", "closed" (the client said goodbye), "gone" (its connection broke).
 * Each line of the standard input asks every registered client: "save" (a logout's save-yourself, interaction
 * allowed), "checkpoint" (a local save, no shutdown), "saveglobal" (a global save, shutdown) or "die". Interaction
 * asked for is granted. It ends when the standard input closes.
 */
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define MAX_CLIENTS 8

static SmsConn g_clients[MAX_CLIENTS];
static int g_client_count;

static void say(const char* line)
{
    fputs(line, stdout);
    fputc('\n', stdout);
    fflush(stdout);
}

/* "WHAT 0" or "WHAT 1" */
static void say_flag(const char* what, Bool flag)
{
    char line[64];
    snprintf(line, sizeof line, "%s %d", what, flag ? 1 : 0);
    say(line);
}

static void forget(SmsConn client)
{
    for (int i = 0; i < g_client_count; ++i) {
        if (g_clients[i] == client) {
            g_clients[i] = g_clients[--g_client_count];
            return;
        }
    }
}

static void drop(SmsConn client)
{
    IceConn connection = SmsGetIceConnection(client);
    forget(client);
    SmsCleanUp(client);
    IceSetShutdownNegotiation(connection, False);
    IceCloseConnection(connection);
}

static Status on_register(SmsConn client, SmPointer data, char* previous_id)
{
    (void)data;
    char* id = previous_id != NULL ? previous_id : SmsGenerateClientID(client);
    if (id == NULL)
        return 0;
    char line[512];
    snprintf(line, sizeof line, "register %s", id);
    say(line);
    SmsRegisterClientReply(client, id);
    free(id);
    return 1;
}

static void on_interact_request(SmsConn client, SmPointer data, int dialog_type)
{
    (void)data;
    (void)dialog_type;
    say("interact-request");
    SmsInteract(client);
}

static void on_interact_done(SmsConn client, SmPointer data, Bool cancel_shutdown)
{
    (void)client;
    (void)data;
    say_flag("interact-done", cancel_shutdown);
}

static void on_save_yourself_request(
    SmsConn client, SmPointer data, int save_type, Bool shutdown, int interact_style, Bool fast, Bool global)
{
    (void)client;
    (void)data;
    (void)save_type;
    (void)shutdown;
    (void)interact_style;
    (void)fast;
    (void)global;
    say("save-yourself-request");
}

static void on_phase2_request(SmsConn client, SmPointer data)
{
    (void)data;
    say("phase2-request");
    SmsSaveYourselfPhase2(client);
}

static void on_save_yourself_done(SmsConn client, SmPointer data, Bool success)
{
    (void)client;
    (void)data;
    say_flag("save-yourself-done", success);
}

static void on_close(SmsConn client, SmPointer data, int count, char** reasons)
{
    (void)data;
    SmFreeReasons(count, reasons);
    say("closed");
    drop(client);
}

static void on_set_properties(SmsConn client, SmPointer data, int count, SmProp** properties)
{
    (void)client;
    (void)data;
    for (int i = 0; i < count; ++i) {
        const SmProp* property = properties[i];
        char line[4096];
        size_t used = (size_t)snprintf(line, sizeof line, "property %s", property->name);
        for (int j = 0; j < property->num_vals && used < sizeof line; ++j) {
            const SmPropValue* value = &property->vals[j];
            if (strcmp(property->type, SmCARD8) == 0 && value->length >= 1)
                used += (size_t)snprintf(line + used, sizeof line - used, " [%d]", *(const unsigned char*)value->value);
            else
                used += (size_t)snprintf(
                    line + used, sizeof line - used, " [%.*s]", value->length, (const char*)value->value);
        }
        say(line);
        SmFreeProperty(properties[i]);
    }
    free(properties);
}

static void on_delete_properties(SmsConn client, SmPointer data, int count, char** names)
{
    (void)client;
    (void)data;
    for (int i = 0; i < count; ++i)
        free(names[i]);
    free(names);
}

static void on_get_properties(SmsConn client, SmPointer data)
{
    (void)data;
    SmsReturnProperties(client, 0, NULL);
}

static Status on_new_client(
    SmsConn client, SmPointer data, unsigned long* mask, SmsCallbacks* callbacks, char** failure_reason)
{
    (void)data;
    if (g_client_count == MAX_CLIENTS) {
        *failure_reason = strdup("too many clients");
        return 0;
    }
    *mask = 0;
    memset(callbacks, 0, sizeof *callbacks);
    callbacks->register_client.callback = on_register;
    callbacks->interact_request.callback = on_interact_request;
    callbacks->interact_done.callback = on_interact_done;
    callbacks->save_yourself_request.callback = on_save_yourself_request;
    callbacks->save_yourself_phase2_request.callback = on_phase2_request;
    callbacks->save_yourself_done.callback = on_save_yourself_done;
    callbacks->close_connection.callback = on_close;
    callbacks->set_properties.callback = on_set_properties;
    callbacks->delete_properties.callback = on_delete_properties;
    callbacks->get_properties.callback = on_get_properties;
    g_clients[g_client_count++] = client;
    return 1;
}

/* The test's clients bring no ICE authority file: every local connection is taken. */
static Bool any_host(char* host)
{
    (void)host;
    return True;
}

/* The default handler exits: a client that ends without a goodbye must not end the manager. */
static void on_io_error(IceConn connection)
{
    (void)connection;
}

static void ask(const char* command)
{
    for (int i = 0; i < g_client_count; ++i) {
        if (strcmp(command, "save") == 0)
            SmsSaveYourself(g_clients[i], SmSaveBoth, True, SmInteractStyleAny, False);
        else if (strcmp(command, "checkpoint") == 0)
            SmsSaveYourself(g_clients[i], SmSaveLocal, False, SmInteractStyleNone, False);
        else if (strcmp(command, "saveglobal") == 0)
            SmsSaveYourself(g_clients[i], SmSaveGlobal, True, SmInteractStyleAny, False);
        else if (strcmp(command, "die") == 0)
            SmsDie(g_clients[i]);
    }
}

/* The local entries of a network id list ("local/host:path,unix/host:path,tcp/..."), or NULL. */
static char* local_addresses(const char* ids)
{
    char* copy = strdup(ids);
    char* kept = calloc(strlen(ids) + 1, 1);
    if (copy == NULL || kept == NULL) {
        free(copy);
        free(kept);
        return NULL;
    }
    char* rest = NULL;
    for (char* id = strtok_r(copy, ",", &rest); id != NULL; id = strtok_r(NULL, ",", &rest)) {
        if (strncmp(id, "local/", 6) != 0 && strncmp(id, "unix/", 5) != 0)
            continue;
        if (kept[0] != '\0')
            strcat(kept, ",");
        strcat(kept, id);
    }
    free(copy);
    if (kept[0] == '\0') {
        free(kept);
        return NULL;
    }
    return kept;
}

int main(void)
{
    char error[256];
    if (!SmsInitialize("orvel-recording-session-manager", "1.0", on_new_client, NULL, any_host, sizeof error, error)) {
        fprintf(stderr, "recording_session_manager: SmsInitialize failed: %s\n", error);
        return 1;
    }
    IceSetIOErrorHandler(on_io_error);
    /* Unbuffered: a second request read ahead into the buffer would wait there for the next poll. */
    setvbuf(stdin, NULL, _IONBF, 0);
    int listener_count = 0;
    IceListenObj* listeners = NULL;
    if (!IceListenForConnections(&listener_count, &listeners, sizeof error, error)) {
        fprintf(stderr, "recording_session_manager: cannot listen: %s\n", error);
        return 1;
    }
    for (int i = 0; i < listener_count; ++i)
        IceSetHostBasedAuthProc(listeners[i], any_host);
    char* ids = IceComposeNetworkIdList(listener_count, listeners);
    char* address = ids != NULL ? local_addresses(ids) : NULL;
    if (address == NULL) {
        fprintf(stderr, "recording_session_manager: no local transport in %s\n", ids != NULL ? ids : "(none)");
        return 1;
    }
    char line[8192];
    snprintf(line, sizeof line, "listening %s", address);
    say(line);
    free(address);
    free(ids);

    /* Accepted connections before their client registers, and the clients' connections after. */
    IceConn pending[MAX_CLIENTS];
    int pending_count = 0;
    for (;;) {
        struct pollfd fds[1 + 16 + 2 * MAX_CLIENTS];
        int count = 0;
        fds[count++] = (struct pollfd) { 0, POLLIN, 0 };
        for (int i = 0; i < listener_count && i < 16; ++i)
            fds[count++] = (struct pollfd) { IceGetListenConnectionNumber(listeners[i]), POLLIN, 0 };
        const int first_pending = count;
        for (int i = 0; i < pending_count; ++i)
            fds[count++] = (struct pollfd) { IceConnectionNumber(pending[i]), POLLIN, 0 };
        const int first_client = count;
        SmsConn polled[MAX_CLIENTS];
        const int polled_count = g_client_count;
        for (int i = 0; i < polled_count; ++i) {
            polled[i] = g_clients[i];
            fds[count++] = (struct pollfd) { IceConnectionNumber(SmsGetIceConnection(polled[i])), POLLIN, 0 };
        }
        if (poll(fds, (nfds_t)count, -1) < 0)
            continue;

        if (fds[0].revents & (POLLIN | POLLHUP)) {
            char command[64];
            if (fgets(command, sizeof command, stdin) == NULL)
                return 0;
            command[strcspn(command, "\n")] = '\0';
            ask(command);
        }
        for (int i = 0; i < listener_count && i < 16; ++i) {
            if (!(fds[1 + i].revents & POLLIN))
                continue;
            IceAcceptStatus status;
            IceConn connection = IceAcceptConnection(listeners[i], &status);
            if (connection != NULL && pending_count < MAX_CLIENTS)
                pending[pending_count++] = connection;
        }
        for (int i = first_client - first_pending - 1; i >= 0; --i) {
            if (!(fds[first_pending + i].revents & (POLLIN | POLLHUP)))
                continue;
            IceConn connection = pending[i];
            const IceProcessMessagesStatus status = IceProcessMessages(connection, NULL, NULL);
            int registered = 0;
            for (int k = 0; k < g_client_count; ++k)
                registered |= SmsGetIceConnection(g_clients[k]) == connection;
            if (status == IceProcessMessagesIOError && !registered) {
                IceSetShutdownNegotiation(connection, False);
                IceCloseConnection(connection);
            }
            if (status == IceProcessMessagesIOError || registered)
                pending[i] = pending[--pending_count];
        }
        for (int i = 0; i < polled_count; ++i) {
            if (!(fds[first_client + i].revents & (POLLIN | POLLHUP)))
                continue;
            int still_here = 0;
            for (int k = 0; k < g_client_count; ++k)
                still_here |= g_clients[k] == polled[i];
            if (!still_here)
                continue;
            if (IceProcessMessages(SmsGetIceConnection(polled[i]), NULL, NULL) == IceProcessMessagesIOError) {
                say("gone");
                drop(polled[i]);
            }
        }
    }
}
